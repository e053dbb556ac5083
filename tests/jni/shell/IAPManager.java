package net.corvexgames.iap;

import contract.Calls;

public final class IAPManager {
    public static native void onProducts(byte[] products);

    public static native void onPurchase(String productId, String payload, int status);

    public static void setPublicKey(String key) {
        Calls.note(key);
    }

    public static void purchase(String productId, String payload) {
        Calls.note(productId, payload);
    }

    public static void fetchProducts(String[] productIds) {
        Calls.note((Object) productIds);
    }

    public static void fetchPurchases() {
        Calls.note();
    }
}
