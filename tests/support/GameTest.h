#pragma once

#include "tools/session/Session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Pixel& pixel, std::ostream* out);
} // namespace engine

namespace velvetine {

/// A test that plays the real game, from the splash, with the real pictures and real GL. It fails
/// if the game asks for an asset that is missing or faulty.
class GameTest : public testing::Test {
protected:
    GameTest() { relaunch({}); }
    void TearDown() override;

    /// Ends the game and launches it anew.
    void relaunch(const Session::Options& options);
    /// Relaunches on a copy of the assets in which one file has this content, or is missing.
    void relaunchWithAsset(const std::string& name, const std::optional<std::string>& content);

    std::unique_ptr<Session> game;
    /// A folder for the test's own files, which lasts over a relaunch.
    TemporaryFolder scratch;
    bool assetFaultsExpected = false;
};

// What is on screen.

/// The screen that runs, or that is fading in.
ScreenId currentScreen();
bool isFading();

/// The layer of the screen that runs or is fading in.
Layer& screenLayer();
template <class ScreenClass> ScreenClass& screenAs() {
    return dynamic_cast<ScreenClass&>(screenLayer());
}

/// The sprites on screen with that picture, back to front, whatever their opacity.
std::vector<SpriteView> spritesOf(const Session& game, std::string_view picture);
/// The frontmost of them. If there is none it throws, which fails the test.
SpriteView spriteOf(const Session& game, std::string_view picture);
/// Whether one of them has any opacity.
bool shows(const Session& game, std::string_view picture);
/// Taps the middle of the frontmost one.
void tapOn(Session& game, std::string_view picture);

// What has happened since the events were last cleared.

/// The names of the events of that kind, in order.
std::vector<std::string> namesOf(Session& game, Event::Kind kind);
int countOf(Session& game, Event::Kind kind, std::string_view name);
std::vector<std::string> soundsPlayed(Session& game);
int timesPlayed(Session& game, std::string_view sound);
int timesRequested(Session& game, std::string_view hostMethod);
/// Whether a line of the log holds that text.
bool logged(Session& game, std::string_view text);

// Pixels.

/// The pixel at a point of the design space, in an image of the whole window of any size.
Pixel pixelAt(const Image& image, Vec2 point);
/// The largest difference between two pixels in any one channel.
int difference(const Pixel& a, const Pixel& b);
/// The share of the pixels in an area of the design space that differ by more than `tolerance`.
double changedShare(const Image& a, const Image& b, const Rect& area = {{}, kWindowSize},
                    int tolerance = 8);
/// Throws unless the file is a PNG.
Image loadPng(const std::filesystem::path& path);
void savePng(const std::filesystem::path& path, const Image& image);
Image filledImage(PixelSize size, Pixel color);

/// Makes every write of that file of the writable folder fail, even for root.
void blockWritesTo(std::string_view fileName);

/// Counts how often a file is replaced by a whole new one (a draft renamed onto it), from the
/// counter's making on: each is one write and sync of the whole file.
class Replacements {
public:
    explicit Replacements(const std::filesystem::path& file);
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;
    ~Replacements();

    /// How many there have been since the last call.
    int count();

private:
    std::string name_;
    int events_;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return distance(arg, expected) <= tolerance;
}

MATCHER_P(LooksLike, expected, "") {
    return difference(arg, expected) <= 3;
}

} // namespace velvetine
