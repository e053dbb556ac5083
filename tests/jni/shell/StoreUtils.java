package net.corvexgames.store;

import contract.Calls;

public final class StoreUtils {
    public static native void onUpdateAvailable(boolean available);

    public static native void onAgeRangeResponse(int status, int lower, int upper);

    public static void makeRate() {
        Calls.note();
    }

    public static void makeUpdate() {
        Calls.note();
    }

    public static void checkUpdate() {
        Calls.note();
    }

    public static void updateAgeRange() {
        Calls.note();
    }

    public static void queryAgeRange(int age) {
        Calls.note(age);
    }
}
