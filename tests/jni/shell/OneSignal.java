package com.onesignal;

import contract.Calls;

public final class OneSignal {
    public static void sendTag(String key, String value) {
        Calls.note(key, value);
    }
}
