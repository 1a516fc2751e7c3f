#include "hosts/jvm/JavaHost.h"

#include "bridge/BuildSettings.h"
#include "hosts/jvm/JavaText.h"

#include <algorithm>

namespace veltrow {
namespace {

/// The class, the argument and the result.
constexpr jint kLocalReferences = 3;

} // namespace

JavaHost::JavaHost(JNIEnv& env) : env_(env), helperClass_(std::string(kHostJavaPackage) + ".Helper") {
    std::ranges::replace(helperClass_, '.', '/');
    setHost(this);
}

JavaHost::~JavaHost() {
    setHost(nullptr);
}

std::optional<std::string> JavaHost::call(const HostCall& request) {
    std::optional<std::string> answer;
    if (env_.PushLocalFrame(kLocalReferences) == JNI_OK) {
        jclass helper = env_.FindClass(helperClass_.c_str());
        jmethodID method = helper ? env_.GetStaticMethodID(helper, std::string(request.method).c_str(),
                                                           std::string(request.signature).c_str())
                                  : nullptr;
        if (method) {
            answer = invoke(helper, method, request);
        }
        env_.PopLocalFrame(nullptr);
    }
    // A missing class or method leaves an exception, under which no further call would be allowed.
    env_.ExceptionClear();
    return answer;
}

std::optional<std::string> JavaHost::invoke(jclass helper, jmethodID method, const HostCall& request) {
    jobject result = nullptr;
    if (request.signature == HostCall::kReturnsText) {
        result = env_.CallStaticObjectMethod(helper, method);
    } else if (request.signature == HostCall::kPlain) {
        env_.CallStaticVoidMethod(helper, method);
    } else if (jstring argument = toJava(env_, request.text)) {
        env_.CallStaticVoidMethod(helper, method, argument);
    }
    if (env_.ExceptionCheck()) {
        // A fault in the host's own code: print it and play on.
        env_.ExceptionDescribe();
        return std::nullopt;
    }
    return fromJava(env_, static_cast<jstring>(result));
}

} // namespace veltrow
