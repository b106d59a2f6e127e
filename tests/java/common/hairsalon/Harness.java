package hairsalon;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Objects;

/** Runs the game on simulated time, and keeps the calls that it makes to the host. */
public final class Harness {
    static final int WIDTH = 720;
    static final int HEIGHT = 1280;
    static final List<String> calls = new ArrayList<>();

    private static final int FRAMES_PER_SECOND = 20;
    private static long now = 0;

    public static void note(String method, Object... arguments) {
        calls.add(method + Arrays.toString(arguments));
    }

    /** The arguments are the library, the assets and the data directory. */
    static void start(String[] arguments, String locale) {
        System.load(arguments[0]);
        expect(true, Engine.surfaceCreated(WIDTH, HEIGHT, arguments[1], arguments[2], locale));
    }

    static void play(double seconds) {
        for (int frame = 0; frame < seconds * FRAMES_PER_SECOND; frame++) {
            now += 1_000_000_000L / FRAMES_PER_SECOND;
            expect(true, Engine.frame(now));
        }
    }

    /** At a design position, whose y runs upwards. */
    static void tap(float x, float y) {
        Engine.touch(Engine.TOUCH_DOWN, 0, x, HEIGHT - y);
        play(0.1);
        Engine.touch(Engine.TOUCH_UP, 0, x, HEIGHT - y);
        play(0.8);
    }

    static void expect(Object expected, Object found) {
        if (!Objects.equals(expected, found))
            throw new AssertionError("expected " + expected + ", found " + found);
    }

    /** Among the calls since the last time. */
    static void expectCalls(String... expected) {
        if (!calls.containsAll(List.of(expected)))
            throw new AssertionError("expected the calls " + List.of(expected) + ", found " + calls);
        calls.clear();
    }

    private Harness() {}
}
