/*
 * Dispatches the game's calls: add files a method under a text key, and invoke looks up the same
 * key.
 */
#include "desktop/shell/Shell.h"

#include "desktop/shell/Services.h"

namespace desktop {
namespace {

std::string keyOf(const engine::JavaCall& call) {
    // The signature keeps overloads apart, and a call with other argument types finds nothing.
    return call.className + '.' + call.method + call.signature();
}

} // namespace

Shell::Shell(ShellContext context) : place(std::move(context)) {
    // Done in the body, when the method table and answer queue already exist.
    services = makeServices(*this);
}

void Shell::add(const engine::JavaCall& prototype, Method method) {
    methods[keyOf(prototype)] = std::move(method);
}

engine::JavaValue Shell::invoke(const engine::JavaCall& call) {
    if (place.onCall) {
        place.onCall(call);
    }
    const auto found = methods.find(keyOf(call));
    if (found == methods.end()) {
        throw std::runtime_error("the shell has no such method");
    }
    return found->second(call.arguments);
}

} // namespace desktop
