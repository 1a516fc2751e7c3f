#pragma once

#include "bridge/Host.h"

#include <jni.h>

namespace veltrow {

/// Hands the game's requests to the static methods of the Java host's class `Helper`.
class JavaHost : public Host {
public:
    /// Becomes the game's host for as long as it lives. The environment is that of the game's thread.
    explicit JavaHost(JNIEnv& env);
    ~JavaHost() override;
    JavaHost(const JavaHost&) = delete;
    JavaHost& operator=(const JavaHost&) = delete;

    std::optional<std::string> call(const HostCall& request) override;

private:
    std::optional<std::string> invoke(jclass helper, jmethodID method, const HostCall& request);

    JNIEnv& env_;
    std::string helperClass_;
};

} // namespace veltrow
