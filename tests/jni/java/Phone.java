package hosttest;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.logging.Level;
import java.util.logging.LogManager;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.logging.StreamHandler;
import java.util.stream.Stream;
import velvetine.NativeGame;

/** A small surface, a writable folder, a log and a simulated clock. */
final class Phone implements AutoCloseable {
    static final int WIDTH = 96;
    static final int HEIGHT = 160;

    final int width;
    final int height;
    final Path folder = Files.createTempDirectory("velvetine-java-");
    /** Each line is the logger's name, a colon, a blank and the text. */
    final List<String> log = new CopyOnWriteArrayList<>();
    /** The origin of a host's clock is arbitrary. */
    long clock = -5_000_000_000L;

    private final String assets;

    Phone(String assets) throws IOException {
        this(assets, WIDTH, HEIGHT);
    }

    Phone(String assets, int width, int height) throws IOException {
        this.assets = assets;
        this.width = width;
        this.height = height;
        LogManager.getLogManager().reset(); // Only the machine's own warnings reach the console.
        Logger root = Logger.getLogger("");
        root.setLevel(Level.FINE);
        root.addHandler(new StreamHandler() {
            @Override
            public void publish(LogRecord line) {
                log.add(line.getLoggerName() + ": " + line.getMessage());
            }
        });
        Probe.openSurface(width, height, NativeGame.surfaceFormat());
    }

    void open() {
        NativeGame.surfaceCreated(assets, folder.toString());
    }

    void launch() {
        open();
        NativeGame.surfaceChanged(width, height);
    }

    /** Draws 20 frames a second, as a slow phone would; the game must keep its own pace. */
    void play(double seconds) {
        for (long i = Math.round(seconds * 20); i > 0; --i) {
            NativeGame.frame(clock += 50_000_000);
        }
    }

    /** Taps a point of the game's design space, and plays on. */
    void tap(float x, float y, double seconds) {
        for (int phase : new int[] {NativeGame.TOUCH_BEGAN, NativeGame.TOUCH_ENDED}) {
            touch(phase, x, y);
            play(0.05);
        }
        play(seconds);
    }

    /** One touch at a point of the design space, with no frame. */
    void touch(int phase, float x, float y) {
        NativeGame.touch(phase, 7, x / 768 * width, (1 - y / 1024) * height);
    }

    @Override
    public void close() throws IOException {
        NativeGame.shutdown();
        Probe.closeSurface();
        try (Stream<Path> files = Files.walk(folder)) {
            files.sorted(Collections.reverseOrder()).forEach(file -> file.toFile().delete());
        }
    }
}
