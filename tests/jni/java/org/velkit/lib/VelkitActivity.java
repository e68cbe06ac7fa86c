package org.velkit.lib;

import host.Calls;

public class VelkitActivity {
    public static void showInterstitialAd() { Calls.note("showInterstitialAd"); }
    public static void openURL(String address) { Calls.note("openURL " + address); }
    public static void showMessageBox(String title, String text) { Calls.note(title + ": " + text); }
}
