/*
 * Measures what a misbehaving host costs the game: first a launch on a settings store crammed with
 * names, then the answer to a tap while callbacks pour in from many threads. Each timed launch
 * builds and drops a whole Session, and the last is gone before the flood test creates its own.
 * There, one thread plays paced frames while the Flood object's threads call AndroidJNI directly.
 */
#include "tools/bench/Store.h"

#include "app/AndroidJNI.h"
#include "engine/files/Files.h"
#include "tools/bench/Meter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>

namespace velvetine {
namespace {

constexpr int kNames = 100000;
constexpr int kHostThreads = 16;
// With 16 threads this asks for up to 16,000 calls a second, or about 267 in a frame of 16,667
// microseconds.
constexpr auto kCallEvery = std::chrono::milliseconds(1);

// The Session dies inside the timed lambda, so its teardown counts along with its launch.
double launchMilliseconds(const std::filesystem::path& data) {
    return millisecondsFor([&] { Session game({.data = data}); });
}

void measureLaunch() {
    // The names that the host lists under "1000", "1001"..., and their flags.
    std::string store = "{\n  \"SpineResetData\": " + std::to_string(1000 + kNames - 1);
    for (int key = 1000; key < 1000 + kNames; ++key) {
        store +=
            formatted(",\n  \"%d\": \"name%d\",\n  \"SpineDataFlag_name%d\": true", key, key, key);
    }
    store += "\n}\n";
    const TemporaryFolder empty;
    const TemporaryFolder filled;
    if (!replaceFile(filled.path() / "settings.json", store)) {
        return;
    }
    const double none = launchMilliseconds(empty.path());
    const double many = launchMilliseconds(filled.path());
    std::printf("Launch on an empty store: %.0f ms; with %d names listed: %.0f ms\n", none, kNames,
                many);
}

/// Calls back from `kHostThreads` threads, each once every `kCallEvery`, until it goes.
class Flood {
public:
    Flood() {
        for (int thread = 0; thread < kHostThreads; ++thread) {
            threads_.emplace_back([this, thread] { callBack(thread); });
        }
    }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;
    // Only raises the flag. The jthreads join when threads_ is destroyed, each after finishing the
    // round it is in.
    ~Flood() { stop_ = true; }

    long calls() const { return calls_; }

private:
    void callBack(int thread) {
        auto next = std::chrono::steady_clock::now();
        // Starting at the thread's number spreads the threads over the five callbacks: thread 7
        // begins with case 2, thread 8 with case 3.
        for (long call = thread; !stop_; ++call) {
            switch (call % 5) {
            case 0: AndroidJNI::ScaleMyView(call % 2 == 0 ? "91" : "92"); break;
            case 1: AndroidJNI::CamaraCallback(); break;
            case 2: AndroidJNI::isAdColonyAdAvailable(); break;
            case 3: AndroidJNI::AdColonyVideoShown(); break;
            default: AndroidJNI::saveShareCallback();
            }
            ++calls_;
            // The deadline moves by a fixed step, so a thread that is late calls again at once
            // until it has caught up.
            std::this_thread::sleep_until(next += kCallEvery);
        }
    }

    std::atomic<bool> stop_ = false;
    std::atomic<long> calls_ = 0;
    std::vector<std::jthread> threads_; // Last, so that they end first.
};

void measureFlood() {
    constexpr int kFloodFrames = 120;
    constexpr int kMostFrames = 600;
    Session game({});
    std::vector<double> frames;
    // Frames at the display's pace, so that the host keeps its rate against the game's.
    auto next = std::chrono::steady_clock::now();
    const auto frame = [&](const std::function<void()>& play) {
        // Only the play itself is timed; the sleep up to the next deadline stays out of the
        // frame's figure.
        frames.push_back(millisecondsFor(play));
        std::this_thread::sleep_until(next += std::chrono::microseconds(16667));
    };
    for (int i = 0; i < kFloodFrames; ++i) {
        frame([&] { game.step(); });
    }
    std::ranges::sort(frames);
    const double quietMedian = frames[frames.size() / 2];
    frames.clear();

    const Flood flood;
    for (int i = 0; i < kFloodFrames; ++i) {
        frame([&] { game.step(); });
        // Without this, a sound from before the tap would be taken for its answer.
        game.events().clear();
    }
    constexpr Vec2 kPlayPicture{398, 177};
    frame([&] { game.down(kPlayPicture); });
    int answeredIn = 0;
    const double answer = millisecondsFor([&] {
        // The first round lifts the finger and later ones just step. The count rises after the
        // round that hears a sound, so an answer in the lifting frame reads 1.
        for (bool heard = false; !heard && answeredIn < kMostFrames; ++answeredIn) {
            frame([&] { answeredIn == 0 ? game.up(kPlayPicture) : game.step(); });
            heard = std::ranges::any_of(
                game.events(), [](const Event& event) { return event.kind == Event::Kind::Sound; });
        }
    });
    std::ranges::sort(frames);
    std::printf("A tap during a flood of callbacks from %d threads (%ld calls): answered in %d "
                "frames, %.0f ms; frames took %.1f ms at the median (%.1f ms without the flood) "
                "and %.1f ms at the most\n",
                kHostThreads, flood.calls(), answeredIn, answer, frames[frames.size() / 2],
                quietMedian, frames.back());
}

} // namespace

void measureStore() {
    measureLaunch();
    measureFlood();
}

} // namespace velvetine
