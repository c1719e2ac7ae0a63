package com.velmora.links;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Hands web addresses to the desktop's opener. */
final class Opener {
    private Opener() {}

    /** Makes any text safe as one part of an address: a segment of its path, or a value of its query. */
    static String encode(String part) {
        return URLEncoder.encode(part, StandardCharsets.UTF_8).replace("+", "%20");
    }

    /** Does not wait for the browser. A failure is printed and thrown, which is how the game learns of it. */
    static void open(String address) throws IOException, URISyntaxException {
        try {
            new ProcessBuilder("xdg-open", webAddress(address))
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.DISCARD)
                    .start()
                    .getOutputStream()
                    .close();
        } catch (IOException | URISyntaxException failure) {
            System.err.println("Cannot open " + address + ": " + failure.getMessage());
            throw failure;
        }
    }

    /** The opener would as readily start a program or take an option, so only http and https get through. */
    private static String webAddress(String address) throws URISyntaxException {
        URI uri = new URI(address);
        boolean web = "http".equalsIgnoreCase(uri.getScheme()) || "https".equalsIgnoreCase(uri.getScheme());
        if (!web || uri.getRawAuthority() == null) {
            throw new URISyntaxException(address, "Not a web address");
        }
        return uri.toASCIIString();
    }
}
