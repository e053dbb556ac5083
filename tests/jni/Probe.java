package contract;

import java.util.ArrayList;
import java.util.List;

// Plays the game's part inside the library. Its other half is Probe.cpp.
final class Probe {
    // The game's signals, each with the name of the thread that emitted it.
    static final List<String> signals = new ArrayList<>();

    // Makes the calling thread the game thread.
    static native void start();

    // Runs what waits for the game thread.
    static native void drain();

    // Makes one named use of a bridge, and returns what that gave the game.
    static native String perform(String action, String text);

    static native String performOnNativeThread(String action, String text);

    static synchronized void hear(String signal) {
        signals.add(Thread.currentThread().getName() + ": " + signal);
    }
}
