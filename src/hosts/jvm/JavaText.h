#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Through UTF-16, because what JNI calls UTF-8 is a variant that garbles emoji and trusts its input.

namespace veltrow {

/// Empty for null. Half a surrogate pair becomes the replacement character.
std::string fromJava(JNIEnv& env, jstring text);
/// A new local reference. Bytes that are no UTF-8 become the replacement character.
jstring toJava(JNIEnv& env, std::string_view text);

} // namespace veltrow
