package com.quillstem.velkit.jni;

import host.Calls;

public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void saveShareCallback();
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();

    public static void SaveImageAndroidJNI(String file) { Calls.note("SaveImageAndroidJNI " + file); }
}
