package hosttest;

/** What a test cannot do from Java alone. */
final class Probe {
    static {
        System.loadLibrary("velvetine-probe");
    }

    /** Makes a GL context current on this thread. It needs no display. */
    static native void openSurface(int width, int height, int[] format);

    static native void closeSurface();

    /** Destroys the surface and its context, and makes a new one like it, as a phone may. */
    static native void replaceSurface();

    /** Leaves this thread with no context current, so that another thread may take it. */
    static native void releaseSurface();

    /** The surface's pixels as RGBA, bottom row first. */
    static native byte[] readFrame();

    /** The bytes that the C heap has handed out and not had back, the GL driver's included. */
    static native long heapBytes();

    /** How many textures the current context holds. */
    static native int textureCount();

    static native boolean isBlack(int x, int yFromBottom);

    /** Paints the whole surface black, as a swap of buffers may leave it. */
    static native void blacken();

    /**
     * Makes a request over and over on a new thread that the machine has never seen, and counts how
     * often the method was found. With a {@code thenCall}, the method gives an instance.
     */
    static native int request(
        int times, String hostClass, String method, byte[] argument, String thenCall);
}
