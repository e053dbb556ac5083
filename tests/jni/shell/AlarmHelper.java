package net.corvexgames.alarm;

import contract.Calls;

public final class AlarmHelper {
    public static void scheduleAlarm(String id, String text, int seconds) {
        Calls.note(id, text, seconds);
    }

    public static void removeAlarm(String id) {
        Calls.note(id);
    }

    public static void removeAlarms() {
        Calls.note();
    }
}
