/*
 * Turns the command line into options for the desktop app, fills in defaults for what was left
 * out, and runs the app. Anything that prevents this ends as one line on stderr and a non-zero
 * exit status. Bad options are told apart from a failure to start, whether that is found by a
 * check or arrives as an exception.
 */
#include "desktop/DesktopApp.h"
#include "desktop/Folders.h"
#include "engine/base/Memory.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace {

using namespace velvetine;

enum ExitStatus { kSuccess = 0, kCannotStart = 1, kBadOption = 2 };

// Gives the status back, so that a caller can report and return in one statement.
int fail(const std::string& reason, ExitStatus status) {
    std::cerr << "velvetine: " << reason << '\n';
    return status;
}

int run(int argc, char** argv) {
    DesktopApp::Options options;
    std::string size;
    bool fullscreen = false;
    bool verbose = false;

    CLI::App app("Velvetine, a beauty and dress-up game for children.", "velvetine");
    app.footer("The mouse is a finger, and Escape is the back key.");
    app.set_version_flag("--version", "Velvetine " VELVETINE_VERSION);
    app.add_flag("--fullscreen", fullscreen, "Fill the display");
    app.add_option("--size", size, "The window's size (default: 3:5, fitted to the display)")
        ->type_name("WxH");
    app.add_option("--data", options.data,
                   "Where settings are kept (default: ~/.local/share/velvetine)")
        ->type_name("DIR");
    app.add_option("--gallery", options.gallery,
                   "Where pictures go (default: ~/Pictures/Velvetine)")
        ->type_name("DIR");
    app.add_option("--assets", options.assets, "Where the game's pictures and sounds are")
        ->type_name("DIR");
    app.add_option("--camera-photo", options.cameraPhoto,
                   "A PNG or JPEG for the camera view to take")
        ->type_name("FILE");
    app.add_flag("--verbose", verbose, "Show the game's diagnostic lines");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0. For those app.exit prints
        // the text, and the program ends as a success.
        return error.get_exit_code() == 0 ? app.exit(error) : fail(error.what(), kBadOption);
    }

    // Asks whether the option was given, not whether its text is empty, so an empty value still
    // goes through the parser.
    if (app.count("--size") > 0) {
        const auto pixels = parsePixelSize(size);
        if (!pixels) {
            return fail("--size: \"" + size + "\" is not a size like 600x1000", kBadOption);
        }
        options.window.size = *pixels;
        // A size that was asked for is taken as it is; only the default one is fitted to the
        // display.
        options.window.fitToDisplay = false;
    }
    options.window.mode = fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed;
    // An option that was not given has left its path empty. The default is looked up only in that
    // case.
    options.data = options.data.empty() ? defaultDataFolder() : options.data;
    options.gallery = options.gallery.empty() ? defaultGalleryFolder() : options.gallery;
    options.assets = options.assets.empty() ? defaultAssetFolder() : options.assets;
    options.seed = std::random_device()();
    if (verbose) {
        setLogSink(printLogLine);
    }

    // Known before a window flashes up.
    if (std::error_code error; !std::filesystem::is_directory(options.assets, error)) {
        // With the error_code overload, a path that cannot be examined counts as no folder instead
        // of throwing.
        return fail("there is no asset folder " + options.assets.string(), kCannotStart);
    }
    // The app is a temporary, so it is destroyed at the end of this statement, before the status
    // is returned.
    DesktopApp(options).run();
    return kSuccess;
}

} // namespace

int main(int argc, char** argv) {
    shareOneHeap();
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        return fail(error.what(), kCannotStart);
    }
}
