package com.velmora;

import java.util.Map;
import java.util.TreeMap;

/**
 * An offline stand-in for a games service. It keeps what is posted for as long as the process runs, and shows it on the
 * standard output. The game calls it from its rendering thread only.
 */
public final class GameCenter {
    private static final int COMPLETE = 100;
    private static final String PLAYER_ID = "local-player";

    private static final Map<String, Integer> bestScores = new TreeMap<>();
    private static final Map<String, Integer> percentages = new TreeMap<>();
    private static boolean signedIn;

    private GameCenter() {}

    public static void login() {
        signedIn = true;
        say("signed in on this computer; nothing is sent anywhere");
    }

    public static void logout() {
        signedIn = false;
        say("signed out");
    }

    public static boolean isloggedIn() {
        return signedIn;
    }

    /** Empty while nobody is signed in. */
    public static String getPlayerId() {
        return signedIn ? PLAYER_ID : "";
    }

    public static void postScore(String leaderboard, int score) {
        bestScores.merge(leaderboard, score, Math::max);
    }

    public static void postAchievement(String id, int percent) {
        percentages.put(id, percent);
        if (percent < COMPLETE) {
            return;
        }
        // A real service answers later and on another thread, so this one does too.
        Thread confirmation = new Thread(() -> achievementUnlocked(id), "games service");
        confirmation.setDaemon(true);
        confirmation.start();
    }

    public static boolean showScores() {
        show("best scores", bestScores, "");
        return true;
    }

    public static boolean showAchievements() {
        show("achievements", percentages, "%");
        return true;
    }

    public static boolean showGameCenter() {
        return showScores() && showAchievements();
    }

    public static void clearAllScores() {
        bestScores.clear();
    }

    public static void clearAllAchievements() {
        percentages.clear();
    }

    private static void show(String title, Map<String, Integer> table, String unit) {
        say((table.isEmpty() ? "no " : "") + title + " since the game started");
        table.forEach((name, value) -> System.out.println("  " + name + ": " + value + unit));
    }

    private static void say(String text) {
        System.out.println("Games service (offline stand-in): " + text);
    }

    /** Tells the game that the achievement is recorded. */
    private static native void achievementUnlocked(String id);
}
