/*
 * Turns each request into a call of a static Java method whose arguments are all strings. Both
 * overrides pack their arguments for invoke, which gets the thread's environment and opens a local
 * frame; findAndCall then looks up the class and the method and makes the call. It may return at
 * any step, because invoke alone cleans up after it.
 */
#include "jni/JniBridge.h"

#include "engine/platform/Log.h"

using namespace velkit;

namespace {

/// For the class, the arguments and the result.
constexpr jint LocalReferences = 8;

/// May leave an exception pending, and local references.
void findAndCall(JNIEnv& env, const JavaCall& call, const std::vector<std::string>& arguments) {
    const jclass type = env.FindClass(call.className.c_str());
    if (!type) return;
    const jmethodID method = env.GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) return;

    std::vector<jvalue> values;
    for (const std::string& argument : arguments) {
        values.push_back({.l = env.NewStringUTF(argument.c_str())});
        // A null string means an exception is pending, and Java must not be called in that state.
        if (!values.back().l) return;
    }
    // The end of the signature picks the call: "(Ljava/lang/String;)V" is void, anything else is
    // called as returning an object.
    if (call.signature.ends_with(")V")) {
        env.CallStaticVoidMethodA(type, method, values.data());
    } else {
        env.CallStaticObjectMethodA(type, method, values.data());
    }
    if (env.ExceptionCheck()) logError("The Java method %s threw an exception", call.method.c_str());
}

}  // namespace

void JniBridge::call(const JavaCall& call) {
    invoke(call, call.argument ? std::vector{*call.argument} : std::vector<std::string>());
}

void JniBridge::showMessage(const std::string& title, const std::string& text) {
    invoke({EngineActivityClass, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V"}, {title, text});
}

void JniBridge::invoke(const JavaCall& method, const std::vector<std::string>& arguments) {
    // The game only ever runs inside a call from Java, so its thread is attached already.
    JNIEnv* env = nullptr;
    if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;

    if (env->PushLocalFrame(LocalReferences) == JNI_OK) {
        findAndCall(*env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    // Outside the block above, because a PushLocalFrame that fails leaves an OutOfMemoryError
    // pending too.
    env->ExceptionClear();
}

std::optional<std::string> fromJava(JNIEnv& env, jstring text) {
    const char* bytes = text ? env.GetStringUTFChars(text, nullptr) : nullptr;
    if (!bytes) return std::nullopt;
    std::string copy = bytes;
    env.ReleaseStringUTFChars(text, bytes);
    return copy;
}
