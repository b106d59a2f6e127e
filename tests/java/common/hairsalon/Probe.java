package hairsalon;

/** Reaches the host calls that no screen makes. Only the tests' own copy of the library has these: see Probe.cpp. */
final class Probe {
    static native String onlineParam(String key);
    /** Makes one call of every signature, and returns the answers. */
    static native String callEverySignature();
    /** Alerts many times without returning to Java in between, then asks whether it is online. */
    static native boolean alertOften(int times);
    /** From now on each report notes its name. */
    static native void listenToReports();
    static native String reportsHeard();

    private Probe() {}
}
