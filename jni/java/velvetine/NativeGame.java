package velvetine;

import java.util.function.BiConsumer;
import java.util.logging.Level;
import java.util.logging.Logger;

/**
 * The entries through which a host drives the game.
 *
 * <p>Those from {@link #surfaceCreated} to {@link #shutdown} belong to the drawing thread of the
 * last {@code surfaceCreated}, on which its OpenGL ES 2 context is current. They throw
 * IllegalStateException on another thread or from within one of the game's requests, and do
 * nothing while there is no surface.
 */
public final class NativeGame {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    private static final Level[] LOG_LEVELS = {Level.FINE, Level.WARNING, Level.SEVERE};
    private static volatile BiConsumer<String, String> alertHandler =
        (title, message) -> Logger.getLogger("velvetine").info(title + ": " + message);

    // Last, since the library logs as soon as it is loaded.
    static {
        System.loadLibrary("velvetine");
    }

    private NativeGame() {}

    /** The handler gets an alert's title and message on the drawing thread, and must not wait. */
    public static void setAlertHandler(BiConsumer<String, String> handler) {
        alertHandler = handler;
    }

    /** The bits of red, green, blue, alpha, depth and stencil that the surface should have. */
    public static native int[] surfaceFormat();

    /**
     * Opens the game. Throws IllegalStateException if there are no assets.
     *
     * <p>While the game is open, it tells it that the context now current replaces the one that it
     * drew with, which may be gone already; the game makes its textures again and plays on as it
     * was. The folders are then those of the first call.
     */
    public static native void surfaceCreated(String assetFolder, String writableFolder);

    /** Stretches the game over a surface of that many pixels. The first call launches it. */
    public static native void surfaceChanged(int width, int height);

    /** Brings the game up to that time on a clock that never runs backwards, and draws it. */
    public static native void frame(long nanoseconds);

    /** Takes one of the TOUCH_ phases, and pixels from the top left corner of the surface. */
    public static native void touch(int phase, int finger, float x, float y);

    /** The back key has been released. */
    public static native void backKey();

    /** Cancels every touch, and stops time and sound until {@link #resume}. */
    public static native void pause();

    public static native void resume();

    /** Ends the game, while its context is still current. It may then be opened anew. */
    public static native void shutdown();

    // The settings store, for any thread while the game is open; otherwise these throw
    // IllegalStateException. A key that is absent or of another type reads as false, 0 or empty.

    public static native boolean getBool(String key);
    public static native int getInteger(String key);
    public static native float getFloat(String key);
    public static native String getString(String key);

    public static native void setBool(String key, boolean value);
    public static native void setInteger(String key, int value);
    public static native void setFloat(String key, float value);
    public static native void setString(String key, String value);

    // The library calls these by name.

    private static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name);
    }

    private static void alert(String title, String message) {
        alertHandler.accept(title, message);
    }

    private static void log(int level, String tag, String text) {
        Logger.getLogger(tag.isEmpty() ? "velvetine" : tag).log(LOG_LEVELS[level], text);
    }
}
