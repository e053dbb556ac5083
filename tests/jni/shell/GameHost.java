package net.corvexgames.engine;

public final class GameHost {
    public static native void configure(Object activity, String assetRoot, String writablePath,
                                        int density, String settings);

    public static native void shutDown();
}
