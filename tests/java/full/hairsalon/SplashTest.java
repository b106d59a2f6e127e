package hairsalon;

import static hairsalon.Harness.*;

/** Plays the splash into the home menu and ends, as one launch of the game. */
final class SplashTest {
    public static void main(String[] arguments) {
        start(arguments, "en_US");
        play(2);
        expectCalls("setBannerIsTop[true]", "startLoadAds[]");
        Engine.surfaceDestroyed();
    }
}
