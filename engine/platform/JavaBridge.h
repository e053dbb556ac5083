#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A Java byte array. A bare std::string is a Java String, held as UTF-8.
struct JavaBytes {
    std::string data;
    bool operator==(const JavaBytes&) const = default;
};

// What crosses the bridge: void, boolean, int, float, String, byte[] or String[].
using JavaValue =
    std::variant<std::monostate, bool, int, float, std::string, JavaBytes, std::vector<std::string>>;

// One call of a static Java method.
struct JavaCall {
    // With slashes, such as "java/lang/String".
    std::string className;
    std::string method;
    std::vector<JavaValue> arguments;
    // The empty value of the result's type, which is also what a failed call yields.
    JavaValue emptyResult;

    // Such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

// What stands behind the bridge: a Java VM (see Jni.h), or plain C++ that plays its part.
class JavaShell {
public:
    virtual ~JavaShell() = default;

    // Called from any thread. Throws a std::exception when there is no such method, or when it fails.
    virtual JavaValue invoke(const JavaCall& call) = 0;
};

// Calls static methods of the Java shell, from any thread. The signature follows from the C++ types:
//
//     JavaBridge::call("net/corvexgames/alarm/AlarmHelper", "scheduleAlarm", id, text, seconds);
//     const bool online = JavaBridge::call<bool>("net/corvexgames/com/SystemUtils", "isOnline");
//
// A call that fails is logged. It yields false, 0 or an empty value, as do a null result and a call made
// while there is no shell.
class JavaBridge {
public:
    JavaBridge() = delete;

    static void setShell(std::shared_ptr<JavaShell> shell);

    // The class name may be dotted or slashed. Every integer type goes as an int.
    template <typename Result = void, typename... Arguments>
    static Result call(std::string_view className, std::string_view method, const Arguments&... arguments) {
        if constexpr (std::is_void_v<Result>) {
            invoke(className, method, {toValue(arguments)...}, std::monostate{});
        } else {
            return std::get<Result>(invoke(className, method, {toValue(arguments)...}, Result{}));
        }
    }

private:
    template <typename T>
    static JavaValue toValue(const T& argument) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return static_cast<int>(argument);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string{argument};
        } else {
            return argument;
        }
    }

    static JavaValue invoke(std::string_view className, std::string_view method,
                            std::vector<JavaValue> arguments, JavaValue emptyResult);
};

} // namespace engine
