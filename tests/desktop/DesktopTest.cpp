/*
 * Exercises what the desktop app does in place of a phone: saving pictures to the gallery, taking
 * a photo from a dropped or named file, going to the background, and finding the user's folders.
 * The fixture runs the app offscreen with dummy sound and feeds it SDL events. Launching again
 * replaces the app but keeps its folders, so one run can find what another left. The tests of
 * photo files and folders need no app and call the functions directly. Most test photos are half
 * black and half white, so that a few pixels tell which way up they are.
 */
#include "app/demoClass.h"
#include "desktop/DesktopApp.h"
#include "desktop/Folders.h"
#include "desktop/PhotoFile.h"
#include "engine/files/Files.h"
#include "tests/support/GameTest.h"

#include <SDL.h>
#include <sys/wait.h>
#include <turbojpeg.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace velvetine {
namespace {

using testing::HasSubstr;

/// A grey JPEG whose left half is black and whose right half is white.
std::string twoToneJpeg(int width, int height) {
    // The vector starts out as zeros, which is black, so only the right halves are filled below.
    // In a row 64 wide those are the columns 32 to 63.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height);
    for (auto row = pixels.begin(); row != pixels.end(); row += width) {
        std::fill(row + width / 2, row + width, 255);
    }
    tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    // A pitch of 0 means rows without padding. With a null buffer the library allocates one
    // itself, which is why tjFree has to release it once the bytes are copied.
    tjCompress2(encoder, pixels.data(), width, 0, height, TJPF_GRAY, &jpeg, &length, TJSAMP_GRAY,
                80, 0);
    std::string bytes(jpeg, jpeg + length);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

/// The desktop app with no display, fed the events that a window would give it.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() { launch({}); }

    void launch(const fs::path& cameraPhoto) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The old app has to be gone before the new one opens the same data folder. The assignment
        // alone would build the new one first.
        app.reset();
        app = std::make_unique<DesktopApp>(
            DesktopApp::Options{.window = {.size = {768, 1280}, .mode = Window::Mode::Offscreen},
                                .data = folder.path() / "data",
                                .gallery = gallery,
                                .assets = Session::Options().assets,
                                .cameraPhoto = cameraPhoto});
    }

    void wait(double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            app->step();
        }
    }

    void tap(Vec2 point) {
        // A press and a release with one step after each. Nothing more is waited for, so a test
        // that needs the result of the tap adds its own wait.
        for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            app->handle(
                {.tfinger = {
                     .type = type, .fingerId = 7, .x = point.x / 768, .y = 1 - point.y / 1024}});
            app->step();
        }
    }

    void drop(const std::string& name, const std::string& content) {
        const fs::path file = folder.path() / name;
        ASSERT_TRUE(replaceFile(file, content));
        // Whoever receives a drop event from SDL has to free the name with SDL_free, so the copy
        // must come from SDL's own allocator.
        app->handle({.drop = {.type = SDL_DROPFILE, .file = SDL_strdup(file.c_str())}});
    }

    // Ends with the camera view open and the game behind it in the background. The view has to be
    // closed before the game goes on.
    void openCameraView() {
        follow({ScreenId::PhotoShoot, 0});
        wait(3.2);
        tap({703, 198});
        ASSERT_NE(app->host().camera(), nullptr);
        EXPECT_TRUE(app->engine().isInBackground());
    }

    // Declared first, because the gallery's path is made from it, and so destroyed last, after the
    // app that uses its files.
    TemporaryFolder folder;
    fs::path gallery = folder.path() / "My Pictures" / "Velvetine";
    std::unique_ptr<DesktopApp> app;
};

TEST_F(DesktopTest, EverySaveAndShareAddsAFileAndSaysWhereForAMoment) {
    ASSERT_TRUE(replaceFile(writablePath("Image_Save.png"), "shared"));
    ASSERT_TRUE(replaceFile(writablePath("snapshot.png"), "saved"));
    demoClass::Open_Share_Sheet();
    demoClass::saveToGallry("snapshot.png");

    // The copies get names that the test does not fix, so they are compared by content and in any
    // order. Two files also show that the second save did not overwrite the first.
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(gallery)) {
        copies.push_back(readFile(entry).value());
    }
    EXPECT_THAT(copies, testing::UnorderedElementsAre("shared", "saved"));
    EXPECT_EQ(app->host().notice().text(), "Your picture is saved in\n" + gallery.string());
    wait(5);
    EXPECT_EQ(app->host().notice().text(), "");

    fs::remove_all(gallery);
    // With a plain file in its place the folder cannot be created, so the copy must fail and the
    // notice must say so.
    ASSERT_TRUE(replaceFile(gallery, "a file where the folder should be"));
    demoClass::Open_Share_Sheet();
    EXPECT_THAT(app->host().notice().text(), HasSubstr("could not be saved"));
}

TEST_F(DesktopTest, TheCameraViewRefusesWhatIsNoPhotoAndTakesA48MegapixelOne) {
    openCameraView();
    std::string huge = twoToneJpeg(64, 64);
    // The marker takes two bytes, the segment's length two and the sample precision one, so the
    // height and the width start at offset 5. Each is set to 0xEA60, which is 60000.
    huge.replace(huge.find("\xff\xc0") + 5, 4, "\xea\x60\xea\x60"); // Claims 60000 x 60000.
    // 8000 x 6000 is 48 million pixels. Its first half serves as the damaged file, and the whole
    // is accepted at the end.
    const std::string large = twoToneJpeg(8000, 6000);
    const struct {
        std::string content;
        const char* complaint;
    } refused[] = {{"Dear diary", "not a PNG or JPEG picture"},
                   {"", "not a PNG or JPEG picture"},
                   {large.substr(0, large.size() / 2), "damaged"},
                   {huge, "too large (60000 x 60000)"}};
    for (const auto& file : refused) {
        // The name has no extension, so only the content can tell what the file is. After each
        // refusal the view has to stay open for the next one.
        drop("file", file.content);
        ASSERT_NE(app->host().camera(), nullptr);
        EXPECT_THAT(app->host().camera()->message(), HasSubstr(file.complaint));
    }

    drop("photo.jpg", large);
    EXPECT_EQ(app->host().camera(), nullptr);
    wait(1);
    EXPECT_EQ(settings().getInteger("Photo_Take"), 10) << "the game has shown it";
    // The photo's black half must be on the left and its white half on the right, while the middle
    // must show the girl's picture in front of it.
    const Image photo = loadPng(writablePath("Camera_Screen_Full_main.png"));
    EXPECT_THAT(pixelAt(photo, {10, 512}), LooksLike(Pixel{0, 0, 0, 255}));
    EXPECT_THAT(pixelAt(photo, {758, 512}), LooksLike(Pixel{255, 255, 255, 255}));
    EXPECT_THAT(pixelAt(photo, {384, 600}),
                LooksLike(pixelAt(loadPng(writablePath("Girl.png")), {384, 600})));
}

TEST_F(DesktopTest, TheCameraViewTakesTheFileNamedAtLaunchUnlessItCannotStoreIt) {
    savePng(folder.path() / "me.png", filledImage({40, 30}, {0, 0, 255, 255}));
    launch(folder.path() / "me.png");
    // Blocked only after the launch and before the view opens, so that storing the photo is the
    // step that fails.
    blockWritesTo("Camera_Screen_Full_main.png");
    openCameraView();
    wait(2);
    // The view stays open with its complaint, and the game is not told of a photo.
    ASSERT_NE(app->host().camera(), nullptr);
    EXPECT_THAT(app->host().camera()->message(), HasSubstr("could not be saved"));
    EXPECT_EQ(settings().getInteger("Photo_Take"), 0);

    // With the block out of the way the same file goes through, and this time no drop is needed
    // either.
    fs::remove(writablePath("Camera_Screen_Full_main.png"));
    launch(folder.path() / "me.png");
    openCameraView();
    wait(2);
    EXPECT_EQ(settings().getInteger("Photo_Take"), 10);
}

TEST_F(DesktopTest, EscapeAndTheCloseButtonLeaveTheCameraViewButNotThePhotoShoot) {
    // Escape is sent as a key release, and the close button is tapped near the top left, since y
    // goes up.
    const std::function<void()> ways[] = {
        [&] { app->handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}}); },
        [&] {
            tap({70, 950});
        }};
    for (const auto& leaveCamera : ways) {
        // The round before has left 10 here, which would hide a way out that does not set it.
        settings().setInteger("BackToPicView", 0);
        openCameraView();
        leaveCamera();
        wait(2);
        EXPECT_FALSE(app->engine().isInBackground());
        EXPECT_EQ(settings().getInteger("BackToPicView"), 10);
        // Leaving the camera must use up the key: if the game saw it as well, it would leave the
        // photo shoot too.
        EXPECT_EQ(currentScreen(), ScreenId::PhotoShoot);
    }
}

TEST_F(DesktopTest, MinimisingIsGoingToTheBackground) {
    // The volume stands for the state here: 0 in the background, and 1 again after the window is
    // restored.
    app->handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_EQ(audio().musicVolume(), 0);
    app->handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(audio().musicVolume(), 1);
}

TEST(PhotoFile, APhotoTakenWithThePhoneUprightIsTurnedUpright) {
    // The s at the end makes a std::string of the full length. A plain literal would be cut off at
    // its first zero byte.
    const std::string turnedClockwise = "\xff\xe1\0\x22"
                                        "Exif\0\0"
                                        "MM\0\x2a\0\0\0\x08"
                                        "\0\x01"
                                        "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                                        "\0\0\0\0"s;
    const TemporaryFolder folder;
    // Position 2 is right behind the two bytes that start a JPEG, ahead of its other segments.
    ASSERT_TRUE(
        replaceFile(folder.path() / "a.jpg", twoToneJpeg(64, 32).insert(2, turnedClockwise)));
    std::string complaint;
    const Image photo = loadPhoto(folder.path() / "a.jpg", complaint).value();
    // The sides have changed places, 64 x 32 to 32 x 64, and the black left half now lies at the
    // top, where the pixel is read.
    EXPECT_EQ(photo.size(), (PixelSize{32, 64}));
    EXPECT_LT(photo.at(16, 4).r, 20) << "the left edge has become the top";
}

TEST(PhotoFile, StrayBytesInAJpegDoNoHarm) {
    std::string jpeg = twoToneJpeg(64, 32);
    const TemporaryFolder folder;
    // The two bytes go between two segments, just before the header that holds the picture's size.
    // The right half must still come out white.
    ASSERT_TRUE(replaceFile(folder.path() / "a.jpg", jpeg.insert(jpeg.find("\xff\xc0"), "??")));
    std::string complaint;
    EXPECT_GT(loadPhoto(folder.path() / "a.jpg", complaint).value().at(60, 16).r, 235);
}

TEST_F(DesktopTest, AStartRemovesTheDraftsOfEndedGamesFromTheGallery) {
    // A child that ends at once and is waited for leaves a process number that no running game
    // has. Without the wait it would remain as a zombie, and its number would still count as in
    // use.
    const pid_t ended = ::fork();
    // The child leaves by _exit, so it runs none of the exit handlers it shares with the test.
    if (ended == 0) {
        ::_exit(0);
    }
    ::waitpid(ended, nullptr, 0);
    // A draft is hidden by its leading dot and carries the number of the process that was writing
    // it, ahead of ".part".
    const std::string draft =
        ".Velvetine 2026-01-02 10.00.00.png." + std::to_string(ended) + ".part";
    fs::create_directories(gallery);
    ASSERT_TRUE(replaceFile(gallery / draft, "half a picture"));
    ASSERT_TRUE(replaceFile(gallery / "Velvetine.png", "a picture"));
    launch({});
    EXPECT_FALSE(fs::exists(gallery / draft));
    // A finished picture has no such name and must survive the start.
    EXPECT_TRUE(fs::exists(gallery / "Velvetine.png"));
}

TEST(Folders, ReadAnyLineOfTheUserFoldersWithoutHarm) {
    const std::string veryLong(40000, 'a');
    // `folder` is relative if it lies under the home folder: "$HOME/Bilder" gives "Bilder" and
    // "$HOME" an empty path. {} is no path at all.
    const struct {
        std::string text;
        std::optional<fs::path> folder;
        // Set if a line for this very key could not be used, even when a later line could, as in
        // the last case. Comments and other keys do not set it.
        bool unusable;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder", false},
        {" \tXDG_PICTURES_DIR=\"/mnt/my \"photos\"\" \r\n", "/mnt/my \"photos\"", false},
        {"XDG_PICTURES_DIR=\"$HOME\"", "", false},
        {"XDG_PICTURES_DIRS=\"/x\"\n# XDG_PICTURES_DIR=\"/x\"\nXDG_MUSIC_DIR=\"/x\"", {}, false},
        {"XDG_PICTURES_DIR=\"Pictures\"", {}, true},
        {"XDG_PICTURES_DIR=\"\"", {}, true},
        {"XDG_PICTURES_DIR=\"", {}, true},
        {"XDG_PICTURES_DIR=/x", {}, true},
        {"XDG_PICTURES_DIR = \"/x\"", {}, true},
        {"XDG_PICTURES_DIR=\"/x\0y\""s, {}, true},
        {"XDG_PICTURES_DIR=\"$HOME/" + veryLong + "\"", {}, true},
        {"XDG_PICTURES_DIR=\"x\"\nXDG_PICTURES_DIR=\"/y\"\n", "/y", true},
    };
    // Messages show only the first 80 characters, since one of the texts is over 40000 long.
    for (const auto& [text, folder, unusable] : cases) {
        bool found = false;
        EXPECT_EQ(picturesFolderIn(text, found), folder) << text.substr(0, 80);
        EXPECT_EQ(found, unusable) << text.substr(0, 80);
    }

    // Home and configuration both point into a temporary folder, so the real user's settings have
    // no say in the result.
    const TemporaryFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    ASSERT_TRUE(replaceFile(home.path() / "user-dirs.dirs",
                            "XDG_PICTURES_DIR=\"$HOME/" + veryLong + "\"\n"));
    std::vector<std::string> warnings;
    // The sink refers to the local vector, so it has to be removed again before the test ends.
    setLogSink([&](const LogLine& line) { warnings.emplace_back(line.text); });
    const fs::path gallery = defaultGalleryFolder();
    setLogSink({});
    // A folder that cannot be used falls back to Pictures under the home folder, with a single
    // warning that names the file at fault.
    EXPECT_EQ(gallery, home.path() / "Pictures/Velvetine");
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0], HasSubstr("user-dirs.dirs"));
}

TEST(Folders, FollowXdg) {
    const TemporaryFolder home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", "relative, so not to be used", 1);
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");
    // XDG has relative paths ignored, so the data goes to the standard place under the home
    // folder.
    EXPECT_EQ(defaultDataFolder(), home.path() / ".local/share/velvetine");
    // There is no user-dirs.dirs yet, so this is the fallback.
    EXPECT_EQ(defaultGalleryFolder(), home.path() / "Pictures/Velvetine");

    // The line that is commented out must not win, though it comes first and names an absolute
    // path.
    ASSERT_TRUE(replaceFile(home.path() / "user-dirs.dirs",
                            "# XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
    EXPECT_EQ(defaultGalleryFolder(), home.path() / "Bilder/Velvetine");
    // An absolute folder is taken as it is and not put under the home folder. The file is read
    // anew on each call, so the change shows at once.
    ASSERT_TRUE(replaceFile(home.path() / "user-dirs.dirs", "XDG_PICTURES_DIR=\"/mnt/photos\"\n"));
    EXPECT_EQ(defaultGalleryFolder(), "/mnt/photos/Velvetine");
}

} // namespace
} // namespace velvetine
