package hairsalon;

/** The engine's entries in libhairsalon.so. A host calls them all on one thread. */
public final class Engine {
    public static final int TOUCH_DOWN = 0;
    public static final int TOUCH_MOVE = 1;
    public static final int TOUCH_UP = 2;
    public static final int KEY_BACK = 6;

    public static native boolean surfaceCreated(int width, int height, String assetDirectory, String dataDirectory,
                                                String locale);
    public static native void surfaceChanged(int width, int height);
    public static native void surfaceDestroyed();
    public static native boolean frame(long nanoseconds);
    public static native void touch(int phase, int finger, float x, float y);
    public static native void key(int key, boolean pressed);
    public static native void pause();
    public static native void resume();

    public static void showMessageBox(String text, String title) {
        Harness.note("showMessageBox", text, title);
    }

    private Engine() {}
}
