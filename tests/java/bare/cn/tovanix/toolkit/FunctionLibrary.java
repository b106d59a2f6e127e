package cn.tovanix.toolkit;

/** Has none of the methods: this one's signature is wrong. The class for rewarded videos is missing altogether. */
public final class FunctionLibrary {
    public static int GetReleaseVersion() { return 7; }

    private FunctionLibrary() {}
}
