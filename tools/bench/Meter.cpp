#include "tools/bench/Meter.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace velvetine {
namespace {

constexpr int kFrames = 600;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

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

void drawFrame(Session& game) {
    game.engine().draw();
    glFinish();
}

double peakMemoryMegabytes() {
    return statusMegabytes("VmHWM:");
}

double residentMegabytes() {
    return statusMegabytes("VmRSS:");
}

void printTableHead() {
    std::printf("%-36s %15s %15s %6s %6s\n", "", "own time, ms", "whole frame, ms", "draw", "peak");
    std::printf("%-36s %7s %7s %7s %7s %6s %6s\n", "", "median", "99%", "median", "99%", "calls",
                "MB");
}

void measure(Session& game, const std::string& name, const std::function<void(int)>& playFrame) {
    std::vector<double> own;
    std::vector<double> whole;
    long mostCalls = 0;
    drawFrame(game);
    for (int frame = 0; frame < kFrames; ++frame) {
        const long callsBefore = renderer().drawCalls();
        own.push_back(millisecondsFor([&] {
            playFrame(frame);
            game.engine().batch();
        }));
        whole.push_back(own.back() + millisecondsFor([&] {
                            game.engine().submit();
                            glFinish();
                        }));
        mostCalls = std::max(mostCalls, renderer().drawCalls() - callsBefore);
        game.events().clear();
    }
    std::printf("%-36s %7.3f %7.3f %7.1f %7.1f %6ld %6.0f\n", name.c_str(), percentile(own, 0.5),
                percentile(own, 0.99), percentile(whole, 0.5), percentile(whole, 0.99), mostCalls,
                peakMemoryMegabytes());
    std::fflush(stdout);
}

} // namespace velvetine
