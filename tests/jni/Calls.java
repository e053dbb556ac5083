package contract;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.HexFormat;
import java.util.List;

// Notes each call that reaches the shell, by the class, method and signature that the VM found.
public final class Calls {
    enum Mood { ANSWERS, ANSWERS_NULL, THROWS }

    static volatile Mood mood = Mood.ANSWERS;
    private static final List<String> noted = new ArrayList<>();

    public static synchronized void note(Object... arguments) {
        StackWalker.StackFrame caller = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
                                            .walk(frames -> frames.skip(1).findFirst().orElseThrow());
        noted.add(caller.getClassName() + "." + caller.getMethodName() + caller.getDescriptor() + " "
                  + Arrays.stream(arguments).map(Calls::describe).toList());
        if (mood == Mood.THROWS) {
            throw new IllegalStateException("thrown on purpose");
        }
    }

    public static <T> T answer(T value) {
        return mood == Mood.ANSWERS_NULL ? null : value;
    }

    static synchronized List<String> take() {
        List<String> taken = List.copyOf(noted);
        noted.clear();
        return taken;
    }

    private static String describe(Object argument) {
        if (argument instanceof byte[] bytes) {
            return HexFormat.of().formatHex(bytes);
        }
        return argument instanceof String[] texts ? Arrays.toString(texts) : String.valueOf(argument);
    }
}
