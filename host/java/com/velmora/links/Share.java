package com.velmora.links;

import java.io.IOException;
import java.net.URISyntaxException;

/** Opens a social network's share page in the player's browser. */
public final class Share {
    private Share() {}

    public static void shareFacebook(String text, String link, String imagePath)
            throws IOException, URISyntaxException {
        share("https://www.facebook.com/sharer/sharer.php?quote=" + Opener.encode(text) + "&u=" + Opener.encode(link),
                imagePath);
    }

    public static void shareTwitter(String text, String link, String imagePath)
            throws IOException, URISyntaxException {
        share("https://twitter.com/intent/tweet?text=" + Opener.encode(text) + "&url=" + Opener.encode(link),
                imagePath);
    }

    /** An address cannot carry a picture, so the player is told where to find it. */
    private static void share(String address, String imagePath) throws IOException, URISyntaxException {
        System.out.println("The picture to share is at " + imagePath);
        Opener.open(address);
    }
}
