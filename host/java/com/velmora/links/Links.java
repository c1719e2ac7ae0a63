package com.velmora.links;

import java.io.IOException;
import java.net.URISyntaxException;

/** Opens links, social accounts and store pages in the player's browser. */
public final class Links {
    /** A placeholder until the game is in a store. */
    private static final String STORE = "https://store.example.com/apps/";

    private Links() {}

    public static void openLink(String address) throws IOException, URISyntaxException {
        Opener.open(address);
    }

    /** The web site finds an account by its name; only a phone's app needs the number. */
    public static void openTwitterAccount(String name, String number) throws IOException, URISyntaxException {
        Opener.open("https://twitter.com/" + Opener.encode(name));
    }

    public static void openFacebookPage(String id) throws IOException, URISyntaxException {
        Opener.open("https://www.facebook.com/" + Opener.encode(id));
    }

    public static void openAppstoreWithID(String id) throws IOException, URISyntaxException {
        Opener.open(STORE + Opener.encode(id));
    }
}
