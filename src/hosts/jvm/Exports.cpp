// Everything that libveltrow.so exports. docs/java-host.md is the contract.

#include "app/GameMain.h"
#include "bridge/HostCallbacks.h"
#include "bridge/ServerAddress.h"
#include "hosts/jvm/JavaGame.h"
#include "hosts/jvm/JavaText.h"

#include <cstring>

// The extra step expands the package's macro before it is pasted.
#define VELTROW_PASTE(package, type, method) Java_##package##_##type##_##method
#define VELTROW_SYMBOL(package, type, method) VELTROW_PASTE(package, type, method)
#define VELTROW_NATIVE(result, type, method)                                                                 \
    extern "C" JNIEXPORT result JNICALL VELTROW_SYMBOL(VELTROW_JNI_PACKAGE, type, method)
#define VELTROW_CALLBACK(type, method)                                                                       \
    VELTROW_NATIVE(void, type, method)(JNIEnv*, jobject) {                                                   \
        game().tell(#type "." #method, {});                                                                  \
    }

namespace veltrow {
namespace {

JavaGame& game() {
    return JavaGame::getInstance();
}

void touch(void (Input::*event)(Vec2, Input::FingerId), jint finger, jfloat x, jfloat y) {
    if (std::isfinite(x) && std::isfinite(y)) {
        // The host's y points down.
        game().whileAlive([&] { (stage().input().*event)({x, stage().size().height - y}, finger); });
    }
}

bool copyFrame(void* target, jlong capacity) {
    const Image frame = engine().renderer() ? engine().screenshot() : Image();
    const std::size_t bytes = frame.pixels().size_bytes();
    if (!target || bytes == 0 || capacity < static_cast<jlong>(bytes)) {
        return false;
    }
    std::memcpy(target, frame.pixels().data(), bytes);
    return true;
}

} // namespace

VELTROW_NATIVE(jboolean, Game, start)
(JNIEnv* env, jclass, jstring resources, jstring save, jint width, jint height) {
    return game().start(*env, {.size = {static_cast<float>(width), static_cast<float>(height)},
                               .resources = fromJava(*env, resources),
                               .save = fromJava(*env, save),
                               .sound = Audio::Output::Device,
                               .surface = GameMain::surfaceFormat()});
}

VELTROW_NATIVE(void, Game, setServer)(JNIEnv* env, jclass, jstring address) {
    serverAddress() = fromJava(*env, address);
}

VELTROW_NATIVE(void, Game, frame)(JNIEnv*, jclass, jdouble seconds) {
    game().frame(seconds);
}

VELTROW_NATIVE(jboolean, Game, draw)(JNIEnv* env, jclass, jobject pixels) {
    bool isDrawn = false;
    game().whileAlive([&] {
        isDrawn =
            pixels && copyFrame(env->GetDirectBufferAddress(pixels), env->GetDirectBufferCapacity(pixels));
    });
    return isDrawn;
}

VELTROW_NATIVE(void, Game, touchDown)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchDown, finger, x, y);
}

VELTROW_NATIVE(void, Game, touchMove)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchMove, finger, x, y);
}

VELTROW_NATIVE(void, Game, touchUp)(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    touch(&Input::touchUp, finger, x, y);
}

VELTROW_NATIVE(void, Game, touchCancel)(JNIEnv*, jclass) {
    game().whileAlive([] { stage().input().touchCancel(); });
}

VELTROW_NATIVE(void, Game, back)(JNIEnv*, jclass) {
    game().whileAlive([] { stage().input().keyReleased(Key::Back); });
}

VELTROW_NATIVE(void, Game, pause)(JNIEnv*, jclass) {
    game().whileAlive([] {
        engine().setRunning(false);
        // The process may be ended in the background without another frame.
        store().commit();
    });
}

VELTROW_NATIVE(void, Game, resume)(JNIEnv*, jclass) {
    game().whileAlive([] { engine().setRunning(true); });
}

VELTROW_NATIVE(void, Game, stop)(JNIEnv*, jclass) {
    game().stop();
}

VELTROW_NATIVE(void, APPListManager, setAppList)(JNIEnv* env, jobject, jstring packages) {
    game().tell(HostCallback::kInstalledApps, fromJava(*env, packages));
}

VELTROW_CALLBACK(ADRewardVideoManager, onRewardVideoSuccess)
VELTROW_CALLBACK(ADRewardVideoManager, onRewardVideoClose)
VELTROW_CALLBACK(ADRewardVideoManager, onRewardVideoCloseComplete)
VELTROW_CALLBACK(ADRewardVideoManager, onRewardVideoShouDongGuanBi)
VELTROW_CALLBACK(ADRewardVideoManager, removeReward)
VELTROW_CALLBACK(ADRewardVideoManager, noNetwork)
VELTROW_CALLBACK(ADRewardVideoManager, isNetwork)
VELTROW_CALLBACK(ADInterstialManager, onInterstitialSuccess)
VELTROW_CALLBACK(ADInterstialManager, onInterstitialCloseComplete)
VELTROW_CALLBACK(ADATInterstialManager, onInterstitialSuccess)
VELTROW_CALLBACK(ADATInterstialManager, onInterstitialCloseComplete)
VELTROW_CALLBACK(ADBannerManager, onBannerSuccess)
VELTROW_CALLBACK(ADBannerManager, onBannerClose)
VELTROW_CALLBACK(ADSplashActivity, onSplashClose)
VELTROW_CALLBACK(ADSplashActivity, onCloseSplash)
VELTROW_CALLBACK(ADNativeMapManager, onNativeSuccess)
VELTROW_CALLBACK(ADNativeMapManager, onNativeClose)

} // namespace veltrow
