/*
 * Carries a static Java call from C++ to whichever shell is installed, and turns any
 * std::exception on the way into a log line and the caller's empty value. The type of that empty
 * value stands for the return type throughout. It ends the signature, and a result of another type
 * counts as a failure, so the std::get in call() finds the type it asks for.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/Guarded.h"
#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

std::string_view descriptor(const JavaValue& value) {
    // In the order of JavaValue's alternatives.
    constexpr std::array<std::string_view, std::variant_size_v<JavaValue>> kDescriptors = {
        "V", "Z", "I", "F", "Ljava/lang/String;", "[B", "[Ljava/lang/String;"};
    // An alternative added to JavaValue without a string here would get an empty descriptor, not a
    // compile error.
    return kDescriptors[value.index()];
}

auto currentShell() {
    return processWide<std::shared_ptr<JavaShell>>().lock();
}

} // namespace

std::string JavaCall::signature() const {
    std::string text = "(";
    for (const JavaValue& argument : arguments) {
        text += descriptor(argument);
    }
    text += ')';
    text += descriptor(emptyResult);
    return text;
}

void JavaBridge::setShell(std::shared_ptr<JavaShell> shell) {
    // The old shell goes after the lock is released: its threads may be calling the bridge.
    currentShell()->swap(shell);
}

JavaValue JavaBridge::invoke(std::string_view className, std::string_view method,
                             std::vector<JavaValue> arguments, JavaValue emptyResult) {
    // Copied, so that no lock is held during the call and the shell outlives a setShell() made
    // meanwhile.
    const std::shared_ptr<JavaShell> shell = *currentShell();
    if (!shell) {
        return emptyResult;
    }
    JavaCall call{std::string{className}, std::string{method}, std::move(arguments), std::move(emptyResult)};
    std::ranges::replace(call.className, '.', '/');
    try {
        JavaValue result = shell->invoke(call);
        if (result.index() != call.emptyResult.index()) {
            throw std::runtime_error("the result has another type");
        }
        return result;
    } catch (const std::exception& failure) {
        platformLog(
            LogPriority::Error, "java",
            fmt::format("{}.{}{} failed: {}", call.className, method, call.signature(), failure.what()));
        return call.emptyResult;
    }
}

} // namespace engine
