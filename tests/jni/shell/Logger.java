package net.corvexgames.logger;

import contract.Calls;

public final class Logger {
    public static void writeLog(String line) {
        Calls.note(line);
    }

    public static void writeError(String line) {
        Calls.note(line);
    }
}
