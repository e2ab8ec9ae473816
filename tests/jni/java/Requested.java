package hosttest;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** What has reached the host's classes. */
public final class Requested {
    /** Each is the method's name, and after a blank its argument. */
    static final List<String> calls = new ArrayList<>();
    /** The objects that crossed to or from the library, which alone could keep them alive. */
    static final List<WeakReference<Object>> objects = new ArrayList<>();
    /** Runs within every request. */
    static Runnable hook = () -> {};

    public static void record(String call, Object crossing) {
        calls.add(call);
        objects.add(new WeakReference<>(crossing));
        hook.run();
    }
}
