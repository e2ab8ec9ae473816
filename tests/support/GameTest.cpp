/*
 * Implements what the tests share: the fixture that owns a running game, and free functions that
 * look at it. The screen functions start from the director's running scene, while the sprite and
 * event functions read one session and narrow its lists by name or kind. Image comparison works in
 * points of the design space, so pictures of different sizes can be set side by side. Replacements
 * stands apart from the game and counts renames in a folder through inotify.
 */
#include "tests/support/GameTest.h"

#include "dressup/DressupNew.h"
#include "engine/files/Files.h"
#include "hair_salon/HairSalon.h"
#include "makeup/MakeUp.h"
#include "photo/Camera_fnal_main.h"
#include "screens/Level_screen.h"
#include "screens/MainScreen.h"
#include "screens/SplashActivity.h"
#include "spa/Spa_View.h"

#include <algorithm>
#include <cerrno>
#include <sys/inotify.h>
#include <typeindex>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << formatted("rgba(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
}

} // namespace engine

namespace velvetine {

void GameTest::TearDown() {
    if (game) {
        // An expected fault that does not occur fails the test as well.
        EXPECT_EQ(assets().hadFault(), assetFaultsExpected) << "asset faults are on standard error";
    }
}

void GameTest::relaunch(const Session::Options& options) {
    // The old session goes first: assignment alone would build the new one while the old still
    // lived, and director(), input() and assets() take no session to tell them apart.
    game.reset();
    game = std::make_unique<Session>(options);
}

void GameTest::relaunchWithAsset(const std::string& name,
                                 const std::optional<std::string>& content) {
    Session::Options options;
    const fs::path copy = scratch.path() / "assets";
    fs::remove_all(copy);
    // By default this takes the files directly in the folder and leaves out its subfolders.
    fs::copy(fs::canonical(options.assets), copy);
    fs::remove(copy / name);
    if (content) {
        // On a failed write ASSERT returns from here, before the relaunch.
        ASSERT_TRUE(replaceFile(copy / name, *content));
    }
    options.assets = copy;
    relaunch(options);
}

ScreenId currentScreen() {
    // A new screen class needs a row here, or at() below throws.
    static const std::map<std::type_index, ScreenId> kIds = {
        {typeid(SplashActivity), ScreenId::Splash},
        {typeid(MainScreen), ScreenId::Title},
        {typeid(Level_screen), ScreenId::Selection},
        {typeid(HairSalon), ScreenId::HairSalon},
        {typeid(Spa_View), ScreenId::Spa},
        {typeid(MakeUp), ScreenId::Makeup},
        {typeid(DressupNew), ScreenId::DressUp},
        {typeid(Camera_fnal_main), ScreenId::PhotoShoot},
    };
    const Layer& layer = screenLayer();
    return kIds.at(typeid(layer));
}

bool isFading() {
    return dynamic_cast<TransitionScene*>(director().runningScene()) != nullptr;
}

// During a fade the running scene is the transition, so the incoming one is looked into instead.
// The cast to a reference throws if its first child is no Layer.
Layer& screenLayer() {
    Scene* scene = director().runningScene();
    if (const auto* fade = dynamic_cast<TransitionScene*>(scene)) {
        scene = &fade->incoming();
    }
    return dynamic_cast<Layer&>(*scene->children().front());
}

std::vector<SpriteView> spritesOf(const Session& game, std::string_view picture) {
    auto views = game.sprites();
    std::erase_if(views, [&](const SpriteView& view) { return view.picture != picture; });
    return views;
}

SpriteView spriteOf(const Session& game, std::string_view picture) {
    const auto views = spritesOf(game, picture);
    if (views.empty()) {
        throw std::runtime_error(std::string(picture) + " is not on screen");
    }
    return views.back();
}

bool shows(const Session& game, std::string_view picture) {
    // Opacity serves as the condition, so zero counts as hidden. With no such sprite the answer is
    // false, where spriteOf would throw.
    return std::ranges::any_of(spritesOf(game, picture), &SpriteView::opacity);
}

void tapOn(Session& game, std::string_view picture) {
    game.tap(spriteOf(game, picture).box.centre());
}

std::vector<std::string> namesOf(Session& game, Event::Kind kind) {
    std::vector<std::string> names;
    for (const Event& event : game.events()) {
        if (event.kind == kind) {
            names.push_back(event.name);
        }
    }
    return names;
}

int countOf(Session& game, Event::Kind kind, std::string_view name) {
    return static_cast<int>(std::ranges::count(namesOf(game, kind), name));
}

std::vector<std::string> soundsPlayed(Session& game) {
    return namesOf(game, Event::Kind::Sound);
}

int timesPlayed(Session& game, std::string_view sound) {
    return countOf(game, Event::Kind::Sound, sound);
}

int timesRequested(Session& game, std::string_view hostMethod) {
    return countOf(game, Event::Kind::Host, hostMethod);
}

bool logged(Session& game, std::string_view text) {
    return std::ranges::any_of(namesOf(game, Event::Kind::Log), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    });
}

Pixel pixelAt(const Image& image, Vec2 point) {
    const PixelSize size = image.size();
    const Vec2 place = point / kWindowSize * size.toVec2();
    // Points count up from the bottom, rows down from the top: in an image 100 high, y = 0 is row
    // 99. A point on the top edge would be row -1, which the clamp makes 0.
    return image.at(std::clamp(static_cast<int>(place.x), 0, size.width - 1),
                    std::clamp(size.height - 1 - static_cast<int>(place.y), 0, size.height - 1));
}

int difference(const Pixel& a, const Pixel& b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

double changedShare(const Image& a, const Image& b, const Rect& area, int tolerance) {
    // Samples one point per unit of the design space, whatever the images' sizes. The area's sides
    // are cut to whole numbers and must be at least 1, since the share divides by their product; 5
    // changed points in 10 by 5 give 0.1.
    const int columns = static_cast<int>(area.size.x);
    const int rows = static_cast<int>(area.size.y);
    int changed = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Vec2 point = area.origin + PixelSize{x, y}.toVec2();
            changed += difference(pixelAt(a, point), pixelAt(b, point)) > tolerance ? 1 : 0;
        }
    }
    return static_cast<double>(changed) / (columns * rows);
}

Image loadPng(const fs::path& path) {
    std::string fault;
    // An unreadable file is decoded as empty data, so it ends in the same throw as a broken one.
    auto image = Image::decodePng(readFile(path).value_or(""), fault);
    if (!image) {
        throw std::runtime_error(path.string() + ": " + fault);
    }
    return std::move(*image);
}

void savePng(const fs::path& path, const Image& image) {
    ASSERT_TRUE(replaceFile(path, image.encodePng(Alpha::Keep).value()));
}

Image filledImage(PixelSize size, Pixel color) {
    Image image(size);
    std::fill_n(image.data(), size.width * size.height, color);
    return image;
}

void blockWritesTo(std::string_view fileName) {
    // No file can be renamed onto a folder.
    fs::remove(writablePath(fileName));
    fs::create_directory(writablePath(fileName));
}

// The folder is watched, not the file: a rename brings in a new file, and a watch on the old one
// would not follow the name.
Replacements::Replacements(const fs::path& file)
    : name_(file.filename()), events_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The kernel folds an event into an unread one just like it, so the drafts' creations, which
    // come between the renames, are watched too.
    if (events_ < 0 ||
        ::inotify_add_watch(events_, file.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch " + file.string());
    }
}

Replacements::~Replacements() {
    ::close(events_);
}

int Replacements::count() {
    int replaced = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    // Reads until the queue is empty, when the non-blocking descriptor gives -1. What is read is
    // gone, so the next call counts from zero.
    for (ssize_t size; (size = ::read(events_, buffer, sizeof buffer)) > 0;) {
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // The kernel has dropped events, and a total from the rest could be too low.
            if (event->mask & IN_Q_OVERFLOW) {
                throw std::runtime_error("too many replacements of " + name_ + " to count");
            }
            // Creations are skipped here, as are renames onto other names in the folder.
            replaced += (event->mask & IN_MOVED_TO) != 0 && event->len > 0 && event->name == name_;
            // len includes the padding after the name, so this reaches the next record.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return replaced;
}

} // namespace velvetine
