package net.corvexgames.com;

import contract.Calls;

public final class SystemUtils {
    public static boolean isOnline() {
        Calls.note();
        return true;
    }

    public static String getLocale() {
        Calls.note();
        return Calls.answer("fr_CA");
    }

    public static String getDeviceInfo() {
        Calls.note();
        return Calls.answer("info \uD83C\uDF88");
    }

    public static String getDeviceModel() {
        Calls.note();
        return Calls.answer("model");
    }

    public static String getFreeMemory() {
        Calls.note();
        return Calls.answer("512 MB");
    }

    public static void setBadgeNumber(int number) {
        Calls.note(number);
    }

    public static boolean goToUrl(String url) {
        Calls.note(url);
        return true;
    }

    public static void setVibrate(float seconds) {
        Calls.note(seconds);
    }
}
