package com.velmora;

import java.net.URISyntaxException;
import java.nio.file.Path;

/** The desktop host: loads the game's library from beside its own jar and hands it the main thread. */
public final class Pennyfold {
    private Pennyfold() {}

    public static void main(String[] arguments) throws URISyntaxException {
        Path jar = Path.of(Pennyfold.class.getProtectionDomain().getCodeSource().getLocation().toURI());
        try {
            System.load(jar.resolveSibling(System.mapLibraryName("pennyfold")).toString());
        } catch (UnsatisfiedLinkError error) {
            System.err.println("Cannot load the game: " + error.getMessage());
            System.exit(1);
        }
        System.exit(run(arguments));
    }

    /** Plays until the game ends, and returns its exit code. The game handles SIGINT and SIGTERM itself. */
    private static native int run(String[] arguments);
}
