package host;

import static host.Calls.check;

import com.quillstem.velkit.jni.AndroidJNI;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import org.velkit.lib.VelkitRenderer;

/**
 * The surface made again at another size, as after split screen or a fold: the game fills the new one, and a touch
 * lands where it is drawn. The argument is a writable folder.
 */
public class SurfaceTest {
    private static final int BLACK = 0;

    private static final VelkitRenderer renderer = new VelkitRenderer();
    private static int width;
    private static int height;

    public static void main(String[] arguments) throws IOException {
        final Path folder = Files.createDirectories(Path.of(arguments[0]).resolve("surface"));
        System.loadLibrary("tinkerlot");
        renderer.nativeSetFolders(null, folder.toString());

        createSurface(512, 384);
        Calls.expect("mainScreenTrue");
        play(5);

        createSurface(800, 480);
        checkFilled("on a wider surface");
        createSurface(800, 480);
        checkFilled("on the same size again");
        AndroidJNI.ScaleMyView("90");
        play(0.6);
        check(Probe.pixel(width / 2, height * 8 / 100) == BLACK, "no room for the banner");
        check(Probe.pixel(width / 2, height * 10 / 100) != BLACK, "too much room for the banner");
        AndroidJNI.ScaleMyView("99");
        play(0.6);

        createSurface(300, 600);
        checkFilled("on a tall surface");
        tap(512, 300);  // Play
        play(4);
        Calls.expect("mainScreenFalse", "showInterstitialAd");
    }

    private static void createSurface(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        check(Probe.createSurface(width, height), "no surface");
        renderer.nativeInit(width, height);
        renderer.nativeFrame(0);
    }

    /** The main menu's sky reaches every edge. */
    private static void checkFilled(String cause) {
        for (int[] at : new int[][] {{2, height - 2}, {width - 2, height - 2}, {width / 2, height - 2}}) {
            check(Probe.pixel(at[0], at[1]) != BLACK, "the game does not fill the frame " + cause);
        }
    }

    private static void play(double seconds) {
        final double frame = 1 / 15.0;
        for (double left = seconds; left > 0; left -= frame) renderer.nativeFrame(frame);
    }

    /** In design units. */
    private static void tap(float x, float y) {
        final float pixelX = x * width / 1024, pixelY = height - y * height / 768;
        renderer.nativeTouchBegan(0, pixelX, pixelY);
        play(0.1);
        renderer.nativeTouchEnded(0, pixelX, pixelY);
        play(0.1);
    }
}
