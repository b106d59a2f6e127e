package hairsalon;

import static hairsalon.Harness.*;

import java.util.List;

/** A host without any of the methods: the game runs on, on defaults. A pending exception would surface here. */
final class BareHostTest {
    public static void main(String[] arguments) {
        start(arguments, "fr_FR");
        play(2);
        expect(false, Probe.alertOften(200));
        expect("", Probe.onlineParam("key"));
        expect(List.of(), calls);

        expect("copied=0 version= device= code=0 banner=15.0 video=0", Probe.callEverySignature());
        expectCalls("showMessageBox[function not exist!, doEventVaule]");
        // Nor does this host end the game before it exits.
    }
}
