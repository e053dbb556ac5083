/*
 * Keeps the VM and the activity for the whole process, finds each thread's JNI environment, and
 * converts texts and bytes between Java and C++. attach() stores the VM, and environment() then
 * asks it for the calling thread's environment, attaching the thread if need be. Texts cross as
 * UTF-16 units and are converted here one character at a time, in both directions.
 */
#include "engine/platform/Jni.h"

#include "engine/platform/JavaBridge.h"
#include "engine/platform/JvmShell.h"

#include <glib.h>

#include <atomic>
#include <memory>

namespace engine::jni {
namespace {

std::atomic<JavaVM*> theVm = nullptr;
std::atomic<jobject> theActivity = nullptr;

// Keeps a native thread attached to the VM until the thread ends.
class Attachment {
public:
    // As a daemon, so that a waiting worker thread does not keep the VM from ending.
    explicit Attachment(JavaVM& vm) : vm(vm) {
        vm.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr);
    }
    ~Attachment() {
        // Null when attaching failed, and then there is nothing to detach.
        if (env) {
            vm.DetachCurrentThread();
        }
    }
    JNIEnv* environment() const { return env; }

private:
    JavaVM& vm;
    JNIEnv* env = nullptr;
};

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

// Clears the low ten bits and compares the rest: 0xDE00 and 0xDC37 both become 0xDC00, so both are
// low surrogates.
bool isIn(char32_t surrogates, char32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

// GLib's whole-text converters stop at a zero and refuse a lone surrogate; a Java string may hold both.
std::string toUtf8(const std::vector<jchar>& units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isIn(kHighSurrogates, character) && i + 1 < units.size() && isIn(kLowSurrogates, units[i + 1])) {
            // The pair 0xD83D 0xDE00 gives 0x3D << 10 | 0x200 = 0xF600, and adding 0x10000 makes
            // U+1F600. The increment skips the second unit of the pair.
            const char32_t low = units[++i] & kSurrogateMask;
            character = kFirstSupplementary + ((character & kSurrogateMask) << kSurrogateBits | low);
        }
        char bytes[6];
        // A surrogate that is still alone here fails the validation and is replaced. A zero passes
        // and becomes one zero byte.
        text.append(bytes, g_unichar_to_utf8(
                               g_unichar_validate(character) ? character : kReplacementCharacter, bytes));
    }
    return text;
}

// Removes the first character from a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    // For malformed or cut-off bytes GLib returns -1 or -2, which as unsigned numbers lie far
    // above the last Unicode character and so fail the validation below.
    const char32_t character =
        text.front() == '\0' ? 0 : g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
    const bool valid = g_unichar_validate(character);
    // With a null buffer GLib only counts the bytes. An invalid sequence loses one byte at a time,
    // so the text gets shorter on every call and the loop in toUtf16() ends.
    text.remove_prefix(valid ? g_unichar_to_utf8(character, nullptr) : 1);
    return valid ? character : kReplacementCharacter;
}

std::vector<jchar> toUtf16(std::string_view text) {
    std::vector<jchar> units;
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        if (character < kFirstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // U+1F600 has the offset 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            const char32_t offset = character - kFirstSupplementary;
            units.push_back(static_cast<jchar>(kHighSurrogates + (offset >> kSurrogateBits)));
            units.push_back(static_cast<jchar>(kLowSurrogates + (offset & kSurrogateMask)));
        }
    }
    return units;
}

} // namespace

void attach(JavaVM* vm) {
    // Must come first, since environment() below reads it.
    theVm = vm;
    JavaBridge::setShell(std::make_shared<JvmShell>(environment()));
}

JNIEnv* environment() {
    JavaVM* vm = theVm;
    JNIEnv* env = nullptr;
    // A thread that the VM already knows, such as a Java thread, gets its environment from GetEnv
    // and is not detached by this code.
    if (vm && vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) == JNI_EDETACHED) {
        // Built once per thread. If attaching fails, later calls on that thread also return null,
        // without another try.
        thread_local const Attachment attachment{*vm};
        return attachment.environment();
    }
    return env;
}

jobject activity() {
    return theActivity;
}

void setActivity(JNIEnv* env, jobject activity) {
    // The exchange hands each old reference to exactly one caller, so two threads never delete the
    // same one. A null activity just clears the stored one.
    if (jobject previous = theActivity.exchange(activity ? env->NewGlobalRef(activity) : nullptr)) {
        env->DeleteGlobalRef(previous);
    }
}

std::string toText(JNIEnv* env, jstring text) {
    if (!text) {
        return {};
    }
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    env->GetStringRegion(text, 0, length, units.data());
    return env->ExceptionCheck() ? std::string{} : toUtf8(units);
}

std::string toBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) {
        return {};
    }
    const jsize length = env->GetArrayLength(bytes);
    std::string data(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(data.data()));
    return env->ExceptionCheck() ? std::string{} : data;
}

jstring newString(JNIEnv* env, std::string_view text) {
    const std::vector<jchar> units = toUtf16(text);
    // Some VMs refuse a null pointer even for an empty text.
    constexpr jchar kNothing = 0;
    return env->NewString(units.empty() ? &kNothing : units.data(), static_cast<jsize>(units.size()));
}

jbyteArray newByteArray(JNIEnv* env, std::string_view bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    if (array) {
        env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    // When the array could not be made, the VM's exception stays pending for the caller to check.
    return env->ExceptionCheck() ? nullptr : array;
}

} // namespace engine::jni
