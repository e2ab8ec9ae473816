/*
 * Times a scene frame by frame and prints one table row for it. For each frame, the game's own
 * work is timed first, then the same batch is submitted twice: once with damage tracking and once
 * without, so the two costs can be compared on equal content. Wall time, processor time and the
 * renderer's running counters are gathered along the way, and memory is read from the Linux
 * process status.
 */
#include "tools/bench/Meter.h"

#include "engine/base/Time.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace velvetine {
namespace {

constexpr int kFrames = 600;

// Sorts its own copy, so the caller's order is kept. The index is cut down, not rounded: for 600
// values, a share of 0.99 gives 593.01 and so index 593. The list must not be empty, or size() - 1
// wraps round.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The field includes its colon, as the file is read word by word. The number after it is in
// kilobytes; a field that is not found gives 0.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Counts the time of all threads in the process, so it can exceed the wall time of the same work.
double processorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

void drawFrame(Session& game) {
    game.engine().draw();
    // GL calls may return before the work is done; waiting here keeps it from spilling into the
    // next timing.
    glFinish();
}

double peakMemoryMegabytes() {
    return statusMegabytes("VmHWM:");
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

// The column widths must match the row printed by measure(). The unnamed number after each median
// is the 99th percentile.
void printTableHead() {
    std::printf("%-36s %6s %27s %20s %7s %6s %5s %5s\n", "", "own", "drawing a frame, ms",
                "CPU a second, ms", "redrawn", "shown", "draw", "peak");
    std::printf("%-36s %6s %13s %13s %6s %6s %6s %7s %6s %5s %5s\n", "", "median", "kept: median",
                "whole: median", "kept", "whole", "share", "pixels", "frames", "calls", "MB");
}

void measure(Session& game, const std::string& name, const std::function<void(int)>& playFrame) {
    // Each pass is drawn as the game draws it, and then again whole.
    struct Drawing {
        std::vector<double> frames;
        double processor = 0;

        void time(Session& game) {
            const double processorBefore = processorMilliseconds();
            frames.push_back(millisecondsFor([&] {
                game.engine().submit();
                glFinish();
            }));
            processor += processorMilliseconds() - processorBefore;
        }
        double perSecond() const {
            // The average per frame scaled to a second: 1200 ms over 600 frames is 2 ms a frame,
            // times kFramesPerSecond.
            return processor * kFramesPerSecond / static_cast<double>(frames.size());
        }
    };
    std::vector<double> own;
    Drawing kept;
    Drawing whole;
    long mostCalls = 0;
    long long pixels = 0;
    long shown = 0;
    // An untimed draw, so that work left over from the setup is not charged to frame 0.
    drawFrame(game);
    for (int frame = 0; frame < kFrames; ++frame) {
        own.push_back(millisecondsFor([&] {
            playFrame(frame);
            game.engine().batch();
        }));
        // The counters only run on, so differences are taken round the kept pass alone; the whole
        // pass would otherwise inflate them.
        const long callsBefore = renderer().drawCalls();
        const long long pixelsBefore = renderer().pixelsDrawn();
        const long shownBefore = renderer().framesShown();
        kept.time(game);
        mostCalls = std::max(mostCalls, renderer().drawCalls() - callsBefore);
        pixels += renderer().pixelsDrawn() - pixelsBefore;
        shown += renderer().framesShown() - shownBefore;
        renderer().setTracksDamage(false);
        whole.time(game);
        // Tracking must be back on before the next frame's kept pass.
        renderer().setTracksDamage(true);
        game.events().clear();
    }
    const double framePixels = frameSize().toVec2().x * frameSize().toVec2().y * kFrames;
    std::printf("%-36s %6.3f %6.2f %6.2f %6.2f %6.2f %6.1f %6.1f %5.1f%% %6.1f%% %6ld %5ld %5.0f\n",
                name.c_str(), percentile(own, 0.5), percentile(kept.frames, 0.5),
                percentile(kept.frames, 0.99), percentile(whole.frames, 0.5),
                percentile(whole.frames, 0.99), kept.perSecond(), whole.perSecond(),
                100 * kept.perSecond() / whole.perSecond(),
                100 * static_cast<double>(pixels) / framePixels, shown, mostCalls,
                peakMemoryMegabytes());
    std::fflush(stdout);
}

} // namespace velvetine
