package org.velkit.lib;

public class VelkitRenderer {
    public native void nativeSetFolders(String assets, String writable);
    public native void nativeInit(int width, int height);
    public native void nativeFrame(double secondsSinceLastFrame);
    public native void nativeTouchBegan(int finger, float x, float y);
    public native void nativeTouchMoved(int finger, float x, float y);
    public native void nativeTouchEnded(int finger, float x, float y);
    public native void nativeBackKey();
    public native void nativePause();
    public native void nativeResume();
}
