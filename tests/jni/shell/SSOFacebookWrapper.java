package net.corvexgames.sso;

import contract.Calls;

public final class SSOFacebookWrapper {
    public static native void onSignIn(String token, byte[] profile);

    public static native void onSignOut();

    public static native void onLoadFriends(byte[] profiles);

    public static void signIn() {
        Calls.note();
    }

    public static void signOut() {
        Calls.note();
    }

    public static void loadFriends() {
        Calls.note();
    }

    public static boolean isAvailable() {
        Calls.note();
        return true;
    }
}
