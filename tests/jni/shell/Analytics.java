package net.corvexgames.analytics;

import contract.Calls;

public final class Analytics {
    public static String getSenderId() {
        Calls.note();
        return Calls.answer("7");
    }

    public static void startSession(String appKey, boolean first, boolean second) {
        Calls.note(appKey, first, second);
    }

    public static void sendEvent(String name, byte[] message) {
        Calls.note(name, message);
    }
}
