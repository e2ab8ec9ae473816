#pragma once

#include "app/GameApp.h"
#include "app/Navigation.h"
#include "engine/Engine.h"
#include "engine/host/Window.h"
#include "tools/session/Recorder.h"
#include "tools/session/TemporaryFolder.h"

namespace velvetine {

/// A sprite on screen. Places are in the window's design space.
struct SpriteView {
    const Sprite* sprite = nullptr; ///< Good until the next frame.
    std::string picture;
    Vec2 at;
    Rect box;
    float rotation = 0;
    int opacity = 0;
    Color tint;
    float hue = 0;
};

/// The real game, launched with no window and no sound device on a simulated clock. The replay
/// driver, the benchmark and the tests all play through one. Frames are drawn only on request.
class Session {
public:
    struct Options {
        std::filesystem::path data;    ///< The writable folder; a temporary one if empty.
        std::filesystem::path gallery; ///< A temporary one if empty.
        std::filesystem::path assets = VELVETINE_SOURCE_ASSETS;
        std::uint32_t seed = 1;
        PixelSize frame{768, 1280};
        /// Its offscreen surface keeps what is drawn on it; a test may have it taken as another.
        Surface surface = Surface::KeepsItsPixels;
    };

    /// Throws FatalError if the game cannot start.
    explicit Session(const Options& options);

    void step();
    void wait(double seconds);

    // Each delivers one event, where a real finger's enters, and runs one frame.
    void down(Vec2 point, int finger = 0) { touch(TouchPhase::Began, {finger, point}); }
    void move(Vec2 point, int finger = 0) { touch(TouchPhase::Moved, {finger, point}); }
    void up(Vec2 point, int finger = 0) { touch(TouchPhase::Ended, {finger, point}); }
    void cancel(int finger = 0) { touch(TouchPhase::Cancelled, {finger, {}}); }
    void back();

    void tap(Vec2 point);
    /// Moves a finger that is down at `from` along the line to `to`, `stride` units a frame.
    void slide(Vec2 from, Vec2 to, float stride = 12, int finger = 0);
    /// Down, slide and up.
    void drag(Vec2 from, Vec2 to, float stride = 12);

    /// The host calls the native callback of that name; then one frame. False if there is none.
    bool callback(std::string_view name, const std::string& text = {});

    /// A short cut past the menus: fades to the screen and waits until the fade has ended.
    void open(ScreenId screen);

    /// Back to front, the sprites that are showing and whose box meets the window.
    std::vector<SpriteView> sprites() const;
    int nodeCount() const;
    Image screenshot();

    long frame() const { return recorder_.frame; }
    /// All that has happened; the caller may clear it.
    std::vector<Event>& events() { return recorder_.events; }
    Engine& engine() { return engine_; }
    const std::filesystem::path& galleryFolder() const { return galleryFolder_; }

private:
    void touch(TouchPhase phase, const Touch& touch);

    TemporaryFolder scratch_;
    std::filesystem::path galleryFolder_;
    Recorder recorder_;
    std::unique_ptr<GameApp> app_;
    Window window_;
    Engine engine_;
};

/// The screens by the names that the tools give them, in the order of play.
inline constexpr std::pair<std::string_view, ScreenId> kScreenNames[] = {
    {"splash", ScreenId::Splash},
    {"title", ScreenId::Title},
    {"selection", ScreenId::Selection},
    {"salon", ScreenId::HairSalon},
    {"spa", ScreenId::Spa},
    {"makeup", ScreenId::Makeup},
    {"dressup", ScreenId::DressUp},
    {"photo", ScreenId::PhotoShoot},
};

} // namespace velvetine
