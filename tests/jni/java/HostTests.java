package hosttest;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.IntBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Objects;
import java.util.Set;
import java.util.concurrent.CompletableFuture;
import java.util.function.Consumer;
import javax.imageio.ImageIO;
import velvetine.NativeGame;

/** Runs the test of the given name. The library is loaded once a process, so each has its own. */
public final class HostTests implements Consumer<String> {
    /** Modified UTF-8 spells the last two characters differently. */
    private static final String AWKWARD_TEXT = "Zo\u00eb \ud83c\udf80\0";

    private final String assets;
    private Phone phone;

    public HostTests(String assets) {
        this.assets = assets;
    }

    @Override
    public void accept(String test) {
        // A larger surface shows more of what a new context could get wrong.
        try (Phone opened = test.equals("ContextLoss") ? new Phone(assets, 240, 400)
                                                        : new Phone(assets)) {
            phone = opened;
            switch (test) {
                case "Requests" -> requests();
                case "NoLeaks" -> noLeaks();
                case "Callbacks" -> callbacks();
                case "Lifecycle" -> lifecycle();
                case "WithoutHostClasses" -> withoutHostClasses();
                case "Playthrough" -> playthrough();
                case "ContextLoss" -> contextLoss();
                default -> throw new IllegalArgumentException(test);
            }
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private void requests() {
        byte[] invalid = {'a', (byte) 0xff, 'b'};
        for (byte[] text : List.of(AWKWARD_TEXT.getBytes(UTF_8), invalid, new byte[0])) {
            equal(1, Probe.request(1, "HostAnalytics", "sendScreen", text, null));
        }
        equal(List.of("sendScreen " + AWKWARD_TEXT, "sendScreen a\ufffdb", "sendScreen "),
            Requested.calls);

        Requested.calls.clear();
        equal(0, Probe.request(2, "NoSuchClass", "sendScreen", invalid, null));
        equal(0, Probe.request(2, "HostAnalytics", "noSuchMethod", invalid, null));
        equal(0, Probe.request(2, "HostAnalytics", "sendScreen", null, null));
        equal(0, Probe.request(1, "HostActivity", "getAd", null, "noSuchMethod"));
        equal(1, Probe.request(1, "HostActivity", "getNoAd", null, "adshow"));
        Requested.hook = () -> { throw new IllegalStateException("no banner today"); };
        equal(1, Probe.request(1, "HostActivity", "getAd", null, "adshow"));
        equal(List.of("getAd", "getAd"), Requested.calls);
    }

    private void noLeaks() {
        // Counted within the last request, since the end of the thread would release them anyway.
        final int times = 100_000;
        List<Long> alive = new ArrayList<>();
        Requested.hook = () -> {
            if (Requested.calls.size() % times == 0) {
                System.gc();
                alive.add(Requested.objects.stream().filter(each -> each.get() != null).count());
            }
        };
        equal(times, Probe.request(times, "HostAnalytics", "sendScreen", new byte[8], null));
        equal(times, Probe.request(times, "HostActivity", "getAd", null, "adshow"));
        equal(List.of(1L, 2L, 2L), alive); // Only what the running request holds.
        equal(1L, Thread.getAllStackTraces().keySet().stream().filter(t -> !t.isDaemon()).count());
    }

    private void callbacks() {
        List<String> alerts = new ArrayList<>();
        NativeGame.setAlertHandler((title, message) -> alerts.add(title + "/" + message));
        onAnotherThread(() -> Bridge.ScaleMyView("50")); // Before there is a scene.
        phone.launch();
        phone.play(1);
        equal(0.51f, NativeGame.getFloat("Scale_Ratio"));
        equal(true, Probe.isBlack(Phone.WIDTH / 2, Phone.HEIGHT / 2 - 4));
        equal(false, Probe.isBlack(Phone.WIDTH / 2, Phone.HEIGHT / 2 + 4));

        onAnotherThread(() -> {
            Bridge.ScaleMyView(null);
            Bridge.CamaraCallback();
            Bridge.isAdColonyAdAvailable();
            Bridge.saveShareCallback();
        });
        phone.play(0.05);
        equal(0.51f, NativeGame.getFloat("Scale_Ratio"));
        equal(1, NativeGame.getInteger("Photo_Take"));
        equal(true, NativeGame.getBool("isAdColonyAdAvailable"));
        equal(true, phone.log.contains("velvetine: Sharing Done"));

        onAnotherThread(Bridge::AdColonyVideoShown);
        phone.play(0.05);
        equal(false, NativeGame.getBool("isAdColonyAdAvailable"));
        equal(List.of("AdColony ad Available/AdColony ad Available",
                  "AdColony Video Compelte/AdColony Video Compelte"),
            alerts);
    }

    private void lifecycle() {
        equal(1L, phone.log.stream().filter(line -> line.startsWith("main: ")).count());
        phone.tap(398, 177, 0.1); // With no surface yet, and then with no size.
        refused(() -> NativeGame.getInteger("Photo_Take"));
        refused(() -> NativeGame.surfaceCreated(phone.folder + "/no assets", phone.folder + ""));
        phone.open();
        NativeGame.surfaceChanged(0, 0);
        phone.tap(398, 177, 0.1);
        equal(List.of(), Requested.calls);

        onAnotherThread(() -> {
            NativeGame.setString("1000", AWKWARD_TEXT);
            NativeGame.setBool("SpineDataFlag_" + AWKWARD_TEXT, true);
            NativeGame.setFloat("ratio", 0.25f);
            refused(() -> NativeGame.frame(0));
        });
        Requested.hook = () -> {
            refused(NativeGame::shutdown);
            refused(phone::open);
        };
        NativeGame.surfaceChanged(Phone.WIDTH, Phone.HEIGHT);
        equal(false, NativeGame.getBool("SpineDataFlag_" + AWKWARD_TEXT)); // The launch resets it.
        refused(() -> NativeGame.touch(4, 0, 0, 0));

        // The back key is heard from a second after the launch, not counting time away.
        Requested.calls.clear();
        phone.play(0.85);
        NativeGame.pause();
        phone.tap(398, 177, 1);
        phone.clock += 60_000_000_000L;
        NativeGame.resume();
        for (int press = 0; press < 2; ++press) {
            phone.play(0.1);
            NativeGame.backKey();
            phone.play(0.05);
        }
        equal(List.of("getInstance"), Requested.calls);

        NativeGame.shutdown();
        phone.play(0.1);
        phone.launch();
        phone.play(0.1);
        equal(false, Probe.isBlack(Phone.WIDTH / 2, Phone.HEIGHT / 2));
        // Once the splash is still, nothing is drawn anew, but every frame still gets it all.
        phone.play(8);
        Probe.blacken();
        phone.play(0.05);
        equal(false, Probe.isBlack(Phone.WIDTH / 2, Phone.HEIGHT / 2));
        equal(AWKWARD_TEXT, NativeGame.getString("1000"));
        equal(0.25f, NativeGame.getFloat("ratio"));
    }

    private void withoutHostClasses() {
        phone.launch();
        phone.tap(398, 177, 3);
        equal(List.of(), Requested.calls);
        equal(true,
            phone.log.contains("GoogleAnalyticsJni: Failed to find static method of sendScreen"));
    }

    /** From the launch to a picture in the gallery, by a road that makes every kind of request. */
    private void playthrough() {
        phone.launch();
        phone.play(1.5);
        NativeGame.backKey();
        requested("call_multilang 13", "setTrackerWithTrackingId " + Bridge.TRACKER_ID, "hideMore",
            "getInstance");

        phone.tap(398, 177, 6); // Play, on the splash.
        requested("sendScreen Velvetine_MainScreen", "mainScreenFalse", "mainScreenTrue", "showMore");
        phone.tap(50, 802, 4); // Share, on the title.
        requested("SaveImageAndroidJNI Image_Save.png");
        phone.tap(185, 610, 5); // Play.
        requested("sendScreen Velvetine_Level_screen", "showInterstitialAd");
        phone.tap(671, 832, 5); // The photo shoot's entry.
        requested("sendScreen Velvetine_CameraView");

        phone.tap(703, 198, 0); // The host's camera, from which the child returns with no photo.
        requested("getAd", "adhide", "OpenCamaraFullScreen Camera_Screen_Full_main.png");
        NativeGame.pause();
        onAnotherThread(() -> NativeGame.setInteger("BackToPicView", 1));
        NativeGame.resume();
        phone.play(1.5);
        requested("getAd", "adshow");

        phone.tap(703, 286, 0.5); // The snapshot.
        requested("SaveImageToGallery Phase4_Image_Save.png");
        equal(true, Files.exists(phone.folder.resolve("Phase4_Image_Save.png")));
    }

    /**
     * The phone takes the context away at the worst moments, and gives a new one. Each time the
     * game must go on showing what it showed, down to the pixel, and keep all it was doing.
     */
    private void contextLoss() {
        phone.launch();
        phone.play(1);
        loseContext("the splash");
        phone.tap(398, 177, 6);
        requested("sendScreen Velvetine_MainScreen");
        loseContext("the title");
        phone.tap(185, 610, 0.6);
        loseContext("the fade to the selection");
        phone.play(4);
        requested("sendScreen Velvetine_Level_screen");
        loseContext("the selection");
        // A new context may come on a new drawing thread, which the game then belongs to.
        byte[] before = Probe.readFrame();
        Probe.releaseSurface();
        byte[] there = CompletableFuture.supplyAsync(() -> {
            byte[] frame = newContext();
            Probe.releaseSurface();
            return frame;
        }, work -> new Thread(work).start()).join();
        refused(NativeGame::backKey);
        compare("the selection, on another thread", before, there);
        compare("the selection, on the first thread again", there, newContext());

        float[][] entries = {{649, 210}, {170, 394}, {654, 540}, {131, 769}};
        String[] activities = {"the hair salon", "the spa", "the makeup", "the dress-up"};
        String[] views = {"HairSalon", "Spa_View", "MakeUp", "DressupNew"};
        for (int i = 0; i < entries.length; ++i) {
            phone.tap(entries[i][0], entries[i][1], 3);
            requested("sendScreen Velvetine_" + views[i]);
            loseContext(activities[i]);
            if (i == 1) {
                halfPaintTheMask();
            }
            NativeGame.backKey();
            phone.play(3);
            requested("sendScreen Velvetine_Level_screen");
        }

        phone.tap(671, 832, 3);
        requested("sendScreen Velvetine_CameraView");
        loseContext("the photo shoot");
        phone.tap(703, 286, 2);
        loseContext("the photo shoot's popup");
        equal(true, Files.exists(phone.folder.resolve("Phase4_Image_Save.png")));

        // The driver frees all that a context held when it goes, and the game keeps no more.
        long[] heap = new long[2];
        long[] resident = new long[2];
        int[] textures = new int[2];
        for (int loss = 1; loss <= 100; ++loss) {
            // Half the time the phone has paused the game first, as it does in the background.
            if (loss % 2 == 0) {
                NativeGame.pause();
            }
            loseContext("the popup, time " + loss);
            if (loss % 2 == 0) {
                NativeGame.resume();
                phone.play(0.05); // The step that a resume brings.
            }
            if (loss == 10 || loss == 100) {
                System.gc();
                heap[loss / 100] = Probe.heapBytes();
                resident[loss / 100] = residentKilobytes();
                textures[loss / 100] = Probe.textureCount();
            }
        }
        System.out.printf("after 10 and 100 losses: C heap %d and %d kB, resident %d and %d kB,"
                + " %d and %d textures%n",
            heap[0] / 1024, heap[1] / 1024, resident[0], resident[1], textures[0], textures[1]);
        equal(textures[0], textures[1]);
        if (heap[1] - heap[0] > 3_000_000) {
            throw new AssertionError("90 losses took " + (heap[1] - heap[0]) + " bytes");
        }
        equal(List.of(), phone.log.stream().filter(line -> line.contains("asset \"")).toList());
    }

    /** Loses the context with the finger half way through a stroke of the spa's blue mask. */
    private void halfPaintTheMask() {
        float[][] stroke = {
            {170, 150}, {250, 450}, {330, 600}, {370, 640}, {420, 640}, {470, 640}, {520, 620}};
        phone.touch(NativeGame.TOUCH_BEGAN, stroke[0][0], stroke[0][1]);
        phone.play(0.1);
        for (int move = 1; move < stroke.length; ++move) {
            phone.touch(NativeGame.TOUCH_MOVED, stroke[move][0], stroke[move][1]);
            phone.play(0.1);
            if (move == 4) {
                loseContext("a half-painted mask");
            }
        }
        phone.touch(NativeGame.TOUCH_ENDED, 520, 620);
        phone.play(1);
        loseContext("a painted mask");
    }

    /** Replaces the context between two frames, and draws again without moving the clock. */
    private void loseContext(String moment) {
        byte[] before = Probe.readFrame();
        compare(moment, before, newContext());
    }

    /** Gives the game a new context on this thread, and the frame that it draws first. */
    private byte[] newContext() {
        Probe.replaceSurface();
        phone.open();
        NativeGame.surfaceChanged(phone.width, phone.height);
        NativeGame.frame(phone.clock);
        return Probe.readFrame();
    }

    /** Fails unless the frames are one, and the first shows a picture. */
    private void compare(String moment, byte[] before, byte[] after) {
        IntBuffer was = ByteBuffer.wrap(before).asIntBuffer();
        IntBuffer is = ByteBuffer.wrap(after).asIntBuffer();
        int differing = 0;
        Set<Integer> colours = new HashSet<>();
        for (int pixel = 0; pixel < was.limit(); ++pixel) {
            differing += was.get(pixel) == is.get(pixel) ? 0 : 1;
            if (colours.size() < 100) {
                colours.add(was.get(pixel));
            }
        }
        if (differing > 0 || colours.size() < 100) {
            throw new AssertionError("after a loss on " + moment + ", " + differing + " of "
                + was.limit() + " pixels differ, and the frame had " + colours.size()
                + " colours; the frames are in " + writeFrames(moment, before, after));
        }
    }

    /** Writes the two frames as PNGs, upright, for a person to compare. */
    private Path writeFrames(String moment, byte[]... frames) {
        try {
            Path folder = Files.createTempDirectory("velvetine-loss-");
            for (int i = 0; i < frames.length; ++i) {
                BufferedImage image =
                    new BufferedImage(phone.width, phone.height, BufferedImage.TYPE_INT_ARGB);
                for (int y = 0; y < phone.height; ++y) {
                    for (int x = 0; x < phone.width; ++x) {
                        int at = (y * phone.width + x) * 4;
                        int rgba = ByteBuffer.wrap(frames[i], at, 4).getInt();
                        image.setRGB(x, phone.height - 1 - y, rgba >>> 8 | rgba << 24);
                    }
                }
                String name = moment + (i == 0 ? " before.png" : " after.png");
                ImageIO.write(image, "png", folder.resolve(name).toFile());
            }
            return folder;
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private static long residentKilobytes() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
                if (line.startsWith("VmRSS:")) {
                    return Long.parseLong(line.replaceAll("[^0-9]", ""));
                }
            }
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
        throw new AssertionError("no VmRSS");
    }

    /** These have arrived since the last check, at the latest in the next frame. */
    private void requested(String... calls) {
        phone.play(0.05);
        if (!Requested.calls.containsAll(List.of(calls))) {
            equal(List.of(calls), Requested.calls.stream().distinct().toList());
        }
        Requested.calls.clear();
    }

    private static void onAnotherThread(Runnable task) {
        CompletableFuture.runAsync(task, work -> new Thread(work).start()).join();
    }

    private static void refused(Runnable call) {
        try {
            call.run();
        } catch (IllegalStateException expected) {
            return;
        }
        throw new AssertionError("the call was not refused");
    }

    private static void equal(Object expected, Object actual) {
        if (!Objects.equals(expected, actual)) {
            throw new AssertionError("expected " + expected + ", but got " + actual);
        }
    }
}
