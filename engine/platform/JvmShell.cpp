/*
 * Performs the bridge's calls on a real VM through JNI. invoke() gets the thread's environment,
 * opens a frame for local references, finds the class and the method, converts the arguments with
 * ToJava, and calls through CallReturning. Java exceptions are cleared and rethrown as C++ ones,
 * which JavaBridge::invoke catches. Only the class loader and the found classes outlive a call, as
 * global references that all threads share.
 */
#include "engine/platform/JvmShell.h"

#include "engine/platform/Jni.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Frees the local references made while it lives. A native thread never returns to Java, so nothing else
// would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env(env) {
        constexpr jint kCapacity = 32;
        // A failed push leaves an exception pending, which the C++ exception replaces. The
        // destructor does not run after a throwing constructor, so no frame is popped that was
        // never pushed.
        if (env->PushLocalFrame(kCapacity) != JNI_OK) {
            env->ExceptionClear();
            throw std::runtime_error("the VM is out of memory");
        }
    }
    // Passing null carries no reference out of the frame, so whatever must outlive it has to be a
    // C++ copy or a global reference.
    ~LocalFrame() { env->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env;
};

// Turns a pending Java exception into a C++ one.
void check(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before toString() is called, because JNI allows hardly any calls while an exception
    // is pending. The local reference in thrown stays valid.
    env->ExceptionClear();
    jmethodID toString = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto description = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    // The description itself may throw, and then a fixed text stands in for it.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        throw std::runtime_error("a Java exception");
    }
    throw std::runtime_error(jni::toText(env, description));
}

// The result of a JNI function, unless that function threw.
template <typename T>
T checked(JNIEnv* env, T result) {
    check(env);
    return result;
}

// Makes the JNI form of an argument.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    // The new reference belongs to the innermost open frame and is valid only until that frame
    // ends.
    jvalue operator()(const std::string& text) const {
        return {.l = checked(env, jni::newString(env, text))};
    }
    jvalue operator()(const JavaBytes& bytes) const {
        return {.l = checked(env, jni::newByteArray(env, bytes.data))};
    }

    jvalue operator()(const std::vector<std::string>& texts) const {
        const auto count = static_cast<jsize>(texts.size());
        jclass stringClass = checked(env, env->FindClass("java/lang/String"));
        jobjectArray array = checked(env, env->NewObjectArray(count, stringClass, nullptr));
        for (jsize i = 0; i < count; ++i) {
            // One frame for each element, so that a long list does not pile up a local reference
            // per string. The array keeps its elements reachable after their frames are gone.
            const LocalFrame frame{env};
            env->SetObjectArrayElement(array, i, (*this)(texts[i]).l);
            check(env);
        }
        return {.l = array};
    }
};

// Calls a method through the JNI function for its type of result.
struct CallReturning {
    JNIEnv* env;
    jclass owner;
    jmethodID method;
    const jvalue* arguments;

    JavaValue operator()(std::monostate) const {
        env->CallStaticVoidMethodA(owner, method, arguments);
        check(env);
        return {};
    }
    JavaValue operator()(bool) const {
        // The comparison makes a real bool. A bare jboolean is an unsigned char, which would
        // become the int alternative and fail the bridge's type check.
        return checked(env, env->CallStaticBooleanMethodA(owner, method, arguments)) != JNI_FALSE;
    }
    JavaValue operator()(int) const {
        return checked(env, env->CallStaticIntMethodA(owner, method, arguments));
    }
    JavaValue operator()(float) const {
        return checked(env, env->CallStaticFloatMethodA(owner, method, arguments));
    }
    JavaValue operator()(const std::string&) const { return jni::toText(env, object<jstring>()); }
    JavaValue operator()(const JavaBytes&) const {
        return JavaBytes{jni::toBytes(env, object<jbyteArray>())};
    }

    JavaValue operator()(const std::vector<std::string>&) const {
        auto* array = object<jobjectArray>();
        std::vector<std::string> texts;
        // A null array skips the loop and gives an empty list; a null element gives an empty text.
        for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
            const LocalFrame frame{env};
            jobject element = checked(env, env->GetObjectArrayElement(array, i));
            texts.push_back(jni::toText(env, static_cast<jstring>(element)));
        }
        return texts;
    }

    template <typename Reference>
    Reference object() const {
        return static_cast<Reference>(checked(env, env->CallStaticObjectMethodA(owner, method, arguments)));
    }
};

} // namespace

JvmShell::JvmShell(JNIEnv* env) {
    const LocalFrame frame{env};
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID currentThread = env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getLoader = env->GetMethodID(threadClass, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = checked(env, env->CallStaticObjectMethod(threadClass, currentThread));
    // The local reference ends with the frame and is bound to this thread; a global one serves
    // later calls from any thread.
    classLoader = env->NewGlobalRef(checked(env, env->CallObjectMethod(thread, getLoader)));
}

JavaValue JvmShell::invoke(const JavaCall& call) {
    JNIEnv* env = jni::environment();
    if (!env) {
        throw std::runtime_error("the VM does not take this thread");
    }
    const LocalFrame frame{env};
    jclass owner = findClass(env, call.className);
    jmethodID method =
        checked(env, env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str()));
    std::vector<jvalue> arguments;
    for (const JavaValue& argument : call.arguments) {
        arguments.push_back(std::visit(ToJava{env}, argument));
    }
    // The alternative held by emptyResult picks the overload, and its value is ignored. The result
    // consists of C++ copies, so it survives the end of the frame.
    return std::visit(CallReturning{env, owner, method, arguments.data()}, call.emptyResult);
}

jclass JvmShell::findClass(JNIEnv* env, const std::string& name) {
    // The lock lasts only while the entry is read. A new name leaves a null entry, which means not
    // found yet, so a failed search is tried again on the next call.
    if (jclass known = (*classes.lock())[name]) {
        return known;
    }
    // No lock is held meanwhile: a class's initialiser may call back into the library.
    std::string dotted = name;
    // Class.forName() wants dots: "java/lang/String" becomes "java.lang.String".
    std::ranges::replace(dotted, '/', '.');
    jclass classClass = checked(env, env->FindClass("java/lang/Class"));
    jmethodID forName = env->GetStaticMethodID(
        classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    // The stored loader is passed because FindClass on a native thread would not see the
    // application's classes. JNI_TRUE also runs the class's initialiser.
    jobject found = checked(
        env, env->CallStaticObjectMethod(classClass, forName, ToJava{env}(dotted).l, JNI_TRUE, classLoader));

    const auto known = classes.lock();
    jclass& kept = (*known)[name];
    // Another thread may have found the same class meanwhile. Its reference is kept then, so each
    // name gets just one global reference.
    if (!kept) {
        kept = static_cast<jclass>(env->NewGlobalRef(found));
    }
    return kept;
}

} // namespace engine
