package host;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Whatever becomes of a call, the next one works, and the bridge has let go of every object. */
public class BridgeTest {
    private static final List<WeakReference<Object>> handled = new ArrayList<>();

    static Object answers(String argument) {
        Calls.note("answers " + watched(argument));
        return watched(new Object());
    }

    static void fails(String argument) {
        Calls.note("fails " + watched(argument));
        throw watched(new IllegalStateException());
    }

    static void afterwards() {
        System.gc();
        Calls.note(handled.stream().allMatch(reference -> reference.get() == null) ? "clean" : "leaked");
    }

    private static <T> T watched(T object) {
        handled.add(new WeakReference<>(object));
        return object;
    }

    public static void main(String[] arguments) {
        Probe.callThroughBridge("host/BridgeTest", "answers", "(Ljava/lang/String;)Ljava/lang/Object;", "one");
        Calls.expect("answers one", "clean");
        Probe.callThroughBridge("host/BridgeTest", "fails", "(Ljava/lang/String;)V", "two");
        Calls.expect("fails two", "clean");
        Probe.callThroughBridge("host/BridgeTest", "absent", "()V", null);
        Calls.expect("clean");
        Probe.callThroughBridge("host/Absent", "answers", "()V", null);
        Calls.expect("clean");
    }
}
