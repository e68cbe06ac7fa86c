package host;

/** The tests' own native library: see Probe.cpp. */
class Probe {
    static { System.loadLibrary("jni-probe"); }

    /** Destroys the thread's surface, if it has one, and makes it a new one. */
    static native boolean createSurface(int width, int height);
    /** As 0xRRGGBB; y counts from the bottom. */
    static native int pixel(int x, int y);

    /** Calls the method through the bridge, then BridgeTest.afterwards, without coming back to Java in between. */
    static native void callThroughBridge(String className, String method, String signature, String argument);
}
