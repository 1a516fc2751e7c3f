package org.veltrow.host;

import java.nio.ByteBuffer;

/** The library's entry points. */
final class Game {
    static {
        System.loadLibrary("veltrow");
    }

    static native void setServer(String address);
    static native boolean start(String resources, String save, int width, int height);
    static native void frame(double seconds);
    static native boolean draw(ByteBuffer pixels);
    static native void touchDown(int finger, float x, float y);
    static native void touchMove(int finger, float x, float y);
    static native void touchUp(int finger, float x, float y);
    static native void touchCancel();
    static native void back();
    static native void pause();
    static native void resume();
    static native void stop();
}
