#pragma once

#include "desktop/shell/AnswerQueue.h"
#include "engine/platform/JavaBridge.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace desktop {

// What the shell's services know of the place where they run.
struct ShellContext {
    // For what a service keeps between runs. It exists.
    std::filesystem::path dataFolder;
    // The stand-in backend's content, with the catalogue and the demo friends.
    std::filesystem::path serverContentFolder;
    // Scheme and host of the backend.
    std::string backendAddress;
    // Such as "en_GB".
    std::string locale;
    // Shows a web page outside the game, and says whether it could.
    std::function<bool(const std::string& url)> openBrowser;
    // Hears every call before it is carried out, on the calling thread. May be empty.
    std::function<void(const engine::JavaCall& call)> onCall;
};

// One Java class's worth of the shell. Its constructor takes the Shell and defines its methods there.
// They are called on any of the game's threads.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

// Plays the part of a phone's Java shell. Like a VM, it finds a method by class, name and signature.
class Shell final : public engine::JavaShell {
public:
    // Starts with every service of Services.cpp.
    explicit Shell(ShellContext context);

    const ShellContext& context() const { return place; }

    // Defines a static method of a class, which is named with slashes. The function's types, those of
    // engine::JavaValue, give the signature. Only for a service's constructor.
    template <typename Function>
    void define(std::string className, std::string method, Function function) {
        defineTyped(std::move(className), std::move(method), std::function{std::move(function)});
    }

    // Services answer through this queue, so that the game hears from another thread, as on a phone.
    AnswerQueue& answers() { return answerQueue; }

    template <typename S>
    S& service() {
        for (const auto& candidate : services) {
            if (auto* found = dynamic_cast<S*>(candidate.get())) {
                return *found;
            }
        }
        throw std::logic_error(std::string{"the shell has no "} + typeid(S).name());
    }

    engine::JavaValue invoke(const engine::JavaCall& call) override;

private:
    using Arguments = std::vector<engine::JavaValue>;
    using Method = std::function<engine::JavaValue(const Arguments&)>;

    template <typename Result, typename... Parameters>
    void defineTyped(std::string className, std::string method,
                     std::function<Result(Parameters...)> function) {
        using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        add({std::move(className), std::move(method), {std::decay_t<Parameters>{}...}, Value{}},
            [function](const Arguments& arguments) -> engine::JavaValue {
                return apply(function, arguments, std::index_sequence_for<Parameters...>{});
            });
    }

    template <typename Result, typename... Parameters, size_t... Index>
    static auto apply(const std::function<Result(Parameters...)>& function, const Arguments& arguments,
                      std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
            return std::monostate{};
        } else {
            return function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
        }
    }

    void add(const engine::JavaCall& prototype, Method method);

    ShellContext place;
    std::map<std::string, Method> methods;
    std::vector<std::unique_ptr<Service>> services;
    // Last, so that its thread has ended before any service goes.
    AnswerQueue answerQueue;
};

} // namespace desktop
