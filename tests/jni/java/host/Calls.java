package host;

import java.util.ArrayList;
import java.util.List;

/** What the library has called, and the tests' two assertions. */
public class Calls {
    private static final List<String> calls = new ArrayList<>();

    public static void note(String call) { calls.add(call); }

    /** Exactly these calls have come since the last look. */
    static void expect(String... expected) {
        check(calls.equals(List.of(expected)), "expected " + List.of(expected) + " but got " + calls);
        calls.clear();
    }

    static void check(boolean holds, String complaint) {
        if (!holds) throw new AssertionError(complaint);
    }
}
