import java.util.stream.Collectors;

/** The Java side of the bridge's tests. */
public final class Probe {
    private static String kept;

    private Probe() {}

    public static void load(String library) {
        System.load(library);
    }

    public static void keep(String text) {
        kept = text;
    }

    public static String kept() {
        return kept;
    }

    /** The code points that arrived, so that a fault on the way in cannot hide behind its twin on the way out. */
    public static String keptCodes() {
        return kept.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    public static String loneSurrogates() {
        return "\udc00a\ud83d";
    }

    public static void fail() {
        throw new IllegalStateException();
    }

    public static boolean failToAnswer() {
        throw new IllegalStateException();
    }

    public static String failToSay() {
        throw new IllegalStateException();
    }
}
