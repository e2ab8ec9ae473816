// Times every screen at 768x1280, idle and under its heaviest gestures. "Own time" is the game's
// update and batching. Each pass is drawn twice, each time waiting until GL has finished: kept, as
// the game draws it, only where it changed, and whole, for comparison. "CPU a second" adds up the
// processor time of all threads, GL's too, over 60 frames of drawing; on a busy machine it varies
// less than the time on the clock. "Redrawn pixels" is the share of the frames drawn anew, and
// "shown frames" how many of the 600 needed presenting. Then the launch on a large settings store,
// and a tap under a flood of callbacks. Run it on a quiet machine.

#include "engine/base/Memory.h"
#include "tools/bench/Gestures.h"
#include "tools/bench/Meter.h"
#include "tools/bench/Store.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

using namespace velvetine;

void measureScreen(Session& game, std::string_view name, ScreenId screen) {
    // From another screen, so that its pictures are not loaded yet.
    game.wait(2);
    game.open(screen == ScreenId::Splash ? ScreenId::Selection : ScreenId::Splash);
    const double building = millisecondsFor([&] {
        createScene(screen);
        textures().finishLoading();
    });
    game.open(screen);
    game.wait(5);
    measure(game, formatted("%s (built in %.0f ms)", std::string(name).c_str(), building),
            [&](int) { game.step(); });
    measureGestures(game, screen);
}

void measureGrowth(Session& game) {
    constexpr int kChanges = 200;
    const auto changeScreens = [&](int changes) {
        for (int i = 0; i < changes; ++i) {
            game.open(kScreenNames[i % std::size(kScreenNames)].second);
            drawFrame(game);
            game.events().clear();
        }
        return residentMegabytes();
    };
    const double before = changeScreens(3 * std::size(kScreenNames));
    const double after = changeScreens(kChanges);
    std::printf("\nMemory over %d screen changes: from %.1f to %.1f MB, with a peak of %.0f MB\n",
                kChanges, before, after, peakMemoryMegabytes());
}

} // namespace

int main(int argc, char** argv) {
    shareOneHeap();
    try {
        if (argc > 1 && std::string_view(argv[1]) == "store") {
            measureStore();
            return 0;
        }
        // A screen's name measures that screen alone, for comparing one change quickly.
        const std::string_view only = argc > 1 ? argv[1] : "";
        if (!only.empty() &&
            std::ranges::find(kScreenNames, only, &std::pair<std::string_view, ScreenId>::first) ==
                std::end(kScreenNames)) {
            throw std::runtime_error(formatted("no screen is called %s", argv[1]));
        }
        std::unique_ptr<Session> game;
        std::printf("Launch to first frame: %.0f ms\n\n", millisecondsFor([&] {
                        game = std::make_unique<Session>(Session::Options{});
                        drawFrame(*game);
                    }));
        printTableHead();
        for (const auto& [name, screen] : kScreenNames) {
            if (only.empty() || only == name) {
                measureScreen(*game, name, screen);
            }
        }
        if (!only.empty()) {
            return assets().hadFault() ? 1 : 0;
        }
        measureGrowth(*game);
        const bool hadFault = assets().hadFault();
        game.reset(); // There is one game at a time, and the store's measures launch their own.
        std::printf("\n");
        measureStore();
        return hadFault ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velvetine-bench: %s\n", error.what());
        return 1;
    }
}
