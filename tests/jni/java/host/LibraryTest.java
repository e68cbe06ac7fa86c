package host;

import static host.Calls.check;

import com.quillstem.velkit.jni.AndroidJNI;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.velkit.lib.VelkitRenderer;

/** One life of the app, from loading the library to the end of level 1. The argument is a writable folder. */
public class LibraryTest {
    /** The surface has half the design size. */
    private static final int WIDTH = 512;
    private static final int HEIGHT = 384;
    private static final int BLACK = 0;

    private static final VelkitRenderer renderer = new VelkitRenderer();
    private static Path folder;
    private static float squeezed = 1;

    public static void main(String[] arguments) throws IOException {
        folder = Files.createDirectories(Path.of(arguments[0]));
        System.loadLibrary("tinkerlot");

        launch();
        useTheMainMenu();
        recreateTheSurface();
        squeeze();
        reportVideoAds();
        shareALevel();
        finishTheLevel();
    }

    private static void launch() throws IOException {
        Files.deleteIfExists(folder.resolve("Image_Save.png"));
        Files.writeString(folder.resolve("settings.json"),
                          "{\"Scale_Ratio\": 0.5, \"Store_Address\": \"https://example.org/apps\"}");
        renderer.nativeSetFolders(null, folder.toString());

        // All of these may come before the surface does.
        renderer.nativePause();
        renderer.nativeResume();
        AndroidJNI.saveShareCallback();
        AndroidJNI.ScaleMyView("70");
        // A surface of no size is none yet: the game waits for a real one.
        renderer.nativeInit(0, 0);
        renderer.nativeFrame(1);
        Calls.expect();

        createSurface();
        Calls.expect("mainScreenTrue");
        checkRatio(1, "launch");
    }

    private static void useTheMainMenu() {
        // The back key works after four seconds of play, and time in the background is not play.
        renderer.nativePause();
        play(5);
        renderer.nativeResume();
        renderer.nativeBackKey();
        // A clock that is broken or runs backwards gives a tick a frame.
        for (int frame = 0; frame < 150; ++frame) {
            renderer.nativeFrame(Double.NaN);
            renderer.nativeFrame(-1);
        }
        Calls.expect();

        renderer.nativeBackKey();
        tap(965, 700);  // more apps
        Calls.expect("getInstance", "openURL https://example.org/apps");
    }

    private static void recreateTheSurface() {
        final int before = Probe.pixel(WIDTH / 2, 2);
        check(before != BLACK, "the main menu is not drawn");
        createSurface();
        renderer.nativeFrame(0);
        check(Probe.pixel(WIDTH / 2, 2) == before, "the scene is not whole on the new surface");
        Calls.expect();
    }

    private static void squeeze() throws IOException {
        AndroidJNI.ScaleMyView("90");
        play(0.6);
        check(Probe.pixel(WIDTH / 2, HEIGHT * 8 / 100) == BLACK, "no room for the banner");
        check(Probe.pixel(WIDTH / 2, HEIGHT * 10 / 100) != BLACK, "too much room for the banner");

        // Only a text that starts with a whole number that leaves the game between half the height and all of it is
        // taken, and the number is read as atoi reads it.
        record Case(String text, float ratio) {}
        for (Case each : new Case[] {new Case("70", 0.71f), new Case("abc", 0.71f), new Case("", 0.71f),
                                     new Case("0", 0.71f), new Case("-50", 0.71f), new Case("1000", 0.71f),
                                     new Case(" x9", 0.71f), new Case(null, 0.71f),
                                     new Case("2147483648", 0.71f), new Case("48", 0.71f), new Case("49", 0.5f),
                                     new Case("+79", 0.8f), new Case(" \t+78.9px", 0.79f), new Case("99", 1)}) {
            AndroidJNI.ScaleMyView(each.text());
            play(0.6);
            checkRatio(each.ratio(), each.text());
        }
    }

    private static void reportVideoAds() throws IOException {
        AndroidJNI.isAdColonyAdAvailable();
        check(setting("isAdColonyAdAvailable").equals("true"), "the video is not stored as available");
        AndroidJNI.AdColonyVideoShown();
        check(setting("isAdColonyAdAvailable").equals("false"), "the video is not stored as shown");
        Calls.expect("AdColony ad Available: AdColony ad Available", "AdColony Video Compelte: AdColony Video Compelte");
    }

    private static void shareALevel() {
        tap(512, 300);  // Play
        play(4);
        Calls.expect("mainScreenFalse", "showInterstitialAd");
        tap(380, 530);  // level 1
        play(4);
        Calls.expect("hideMore", "mainScreenFalse");

        tap(80, 711);  // the gear
        play(1.5);
        for (int taps = 0; taps < 2; ++taps) share();
        Calls.expect("SaveImageAndroidJNI Image_Save.png");
        check(Files.exists(folder.resolve("Image_Save.png")), "no picture was saved");

        AndroidJNI.saveShareCallback();
        share();
        Calls.expect("SaveImageAndroidJNI Image_Save.png");
    }

    /** Squeezed for a banner all the way, with a pause and a lost surface in the garage. */
    private static void finishTheLevel() {
        AndroidJNI.saveShareCallback();
        AndroidJNI.ScaleMyView("90");
        squeezed = 0.91f;
        play(22);
        Calls.expect("mainScreenFalse");

        drag(908, 134, 960, 134, 15);  // the joystick
        play(19);
        tap(518, 240);  // the truck's ramp
        play(1.5);
        drag(506, 278, 465, 215, 0);  // the hook
        play(26);
        Calls.expect("mainScreenFalse");

        tap(167, 345);  // the ramp
        play(2);
        tap(472, 522);  // the car
        renderer.nativePause();
        play(3);
        createSurface();
        renderer.nativeResume();
        play(17);
        tap(114, 555);  // lift up
        play(3);
        tap(554, 373);  // the tyre
        play(2);
        drag(600, 690, 600, 212, 6);    // turn it
        drag(820, 364, 356, 239, 7);    // pliers
        drag(801, 324, 436, 399, 9.5);  // glue
        tap(554, 373);
        play(3);
        drag(842, 251, 581, 335, 5);  // the pump
        tap(114, 462);                // lift down
        check(!nextPulses(), "Next pulses before the car has left");
        play(13);
        check(nextPulses(), "the level has not ended");
        check(Probe.pixel(WIDTH / 2, 2) == BLACK, "the garage is not squeezed");
    }

    /** Watches a pixel that the Next button's outline sweeps over when it pulses. */
    private static boolean nextPulses() {
        final Set<Integer> colours = new HashSet<>();
        for (int frame = 0; frame < 20; ++frame) {
            play(0.06);
            colours.add(Probe.pixel(989 / 2, (int) (HEIGHT - pixelY(711))));
        }
        return colours.size() > 3;
    }

    private static void share() {
        tap(440, 711);
        play(1.1);
    }

    private static void createSurface() {
        check(Probe.createSurface(WIDTH, HEIGHT), "no surface");
        renderer.nativeInit(WIDTH, HEIGHT);
    }

    private static void play(double seconds) {
        final double frame = 1 / 15.0;
        for (double left = seconds; left > 0; left -= frame) renderer.nativeFrame(frame);
    }

    /** In design units. */
    private static void tap(float x, float y) {
        drag(x, y, x + 2, y, 0);
    }

    /** The finger rests at its goal for `seconds` before it is lifted. */
    private static void drag(float fromX, float fromY, float toX, float toY, double seconds) {
        renderer.nativeTouchBegan(0, fromX / 2, pixelY(fromY));
        renderer.nativeTouchMoved(0, toX / 2, pixelY(toY));
        play(seconds);
        renderer.nativeTouchEnded(0, toX / 2, pixelY(toY));
        play(0.1);
    }

    /** A scene that opens squeezed shrinks towards its middle. */
    private static float pixelY(float y) {
        return HEIGHT / 2f - (y / 2 - HEIGHT / 2f) * squeezed;
    }

    private static String setting(String key) throws IOException {
        final Matcher entry =
            Pattern.compile('"' + key + "\": ([^,\\s]+)").matcher(Files.readString(folder.resolve("settings.json")));
        return entry.find() ? entry.group(1) : "";
    }

    private static void checkRatio(float expected, String cause) throws IOException {
        final float stored = Float.parseFloat(setting("Scale_Ratio"));
        check(stored == expected, "after " + cause + " the ratio is " + stored + ", not " + expected);
    }
}
