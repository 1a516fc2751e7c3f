package org.veltrow.host;

/** What the game calls. It lacks most methods on purpose, and one of those it has is broken. */
final class Helper {
    static String getBannerHeight() {
        return null;
    }

    static void onAllInit() {
        throw new IllegalStateException("a fault in the host");
    }

    static void showSplash() {
        Main.say("showSplash");
        ADSplashActivity.onSplashClose();
    }

    static void showRewardVideo() {
        Main.say("showRewardVideo");
        Main.nextFrame.add(ADRewardVideoManager::onRewardVideoCloseComplete);
    }

    static void onApp(String link) {
        Main.say("onApp " + link);
    }

    static void onExit() {
        Main.say("onExit");
        Game.stop();
    }
}

final class ADSplashActivity {
    static native void onSplashClose();
}

final class ADRewardVideoManager {
    static native void onRewardVideoSuccess();
    static native void onRewardVideoCloseComplete();
}

final class APPListManager {
    static native void setAppList(String packages);
}
