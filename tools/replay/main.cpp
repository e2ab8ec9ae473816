// Plays the real game from a script, with no window and no sound device. See docs/replay-driver.md.

#include "engine/base/Memory.h"
#include "tools/replay/Commands.h"
#include "tools/replay/Report.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

namespace {

using namespace velvetine;

enum ExitStatus { kSuccess = 0, kBrokenInstallation = 1, kBadInput = 2 };

// Standard output carries the JSON lines, so reasons go to standard error, where they cannot upset
// a program that reads the answers.
int fail(const std::string& reason, ExitStatus status) {
    std::cerr << "velvetine-replay: " << reason << '\n';
    return status;
}

int play(const Session::Options& options, std::istream& script) {
    Session session(options);
    // What happened during the launch is printed before the first command is read.
    printEvents(session);
    std::string line;
    // Blank lines and comments count too, so the number in a message matches the script's own
    // lines.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(session, line);
        } catch (const BadLine& fault) {
            // The first bad line ends the replay; the answers to the lines before it have already
            // been printed.
            return fail("line " + std::to_string(number) + ": " + fault.what(), kBadInput);
        }
    }
    // Asked only when the script has run out, so a fault in the assets does not cut the replay
    // short.
    return assets().hadFault() ? kBrokenInstallation : kSuccess;
}

int run(int argc, char** argv) {
    Session::Options options;
    std::string frame = "768x1280";
    std::string scriptFile;

    CLI::App app("Plays Velvetine from a script on a simulated clock, and prints what happens.");
    app.add_option("--data", options.data, "The writable folder (default: a temporary one)");
    app.add_option("--gallery", options.gallery,
                   "Where saved pictures go (default: a temporary folder)");
    app.add_option("--assets", options.assets, "The folder of pictures and sounds");
    app.add_option("--seed", options.seed, "The seed of the random source");
    app.add_option("--frame", frame, "The device's frame, WxH (default: 768x1280)");
    app.add_option("SCRIPT", scriptFile, "The commands (default: standard input)")
        ->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as a ParseError too, with exit code 0; app.exit then prints
        // the help and returns 0.
        return error.get_exit_code() == 0 ? app.exit(error) : fail(error.what(), kBadInput);
    }
    const auto frameSize = parsePixelSize(frame);
    if (!frameSize) {
        return fail("--frame: \"" + frame + "\" is not a size like 768x1280", kBadInput);
    }
    options.frame = *frameSize;

    if (scriptFile.empty()) {
        return play(options, std::cin);
    }
    std::ifstream script(scriptFile);
    // The ExistingFile check only showed that the file is there; opening it can still fail, for
    // lack of permission for example.
    return script ? play(options, script) : fail("cannot read " + scriptFile, kBadInput);
}

} // namespace

int main(int argc, char** argv) {
    shareOneHeap();
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        // play() handles BadLine itself, so other exceptions end up here and give status 1.
        return fail(error.what(), kBrokenInstallation);
    }
}
