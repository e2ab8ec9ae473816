/*
 * Tests the two ways in which the photo screen makes pictures, by looking at the files it writes,
 * the popup it shows and the requests it sends to the host. A snapshot is written as a plain
 * picture and a framed copy, then handed to the gallery. The camera path writes the girl alone,
 * asks the host to open its camera and polls the settings store until a flag reports a photo or a
 * return without one. The tests play the host's part by writing the photo file and setting those
 * flags. Pixel helpers compare the written files with screenshots in the design space.
 */
#include "app/AndroidJNI.h"
#include "engine/files/Files.h"
#include "tests/photo/PhotoTest.h"
#include "toolkit/DressedGirl.h"

namespace velvetine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Pixel kGreen{20, 200, 60, 255};

Image written(const char* fileName) {
    return loadPng(writablePath(fileName));
}

/// The box of the picture's opaque pixels, in the design space.
Rect opaqueBox(const Image& image) {
    // The bounds start inside out, so the first opaque pixel sets all four. A picture without one
    // would give a negative size, so callers must pass something opaque.
    const auto [width, height] = image.size();
    int left = width;
    int right = 0;
    int top = 0;
    int bottom = height;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Image rows count down from the top while the design space counts up from the bottom.
            // In a picture 1024 high, a pixel in row 0 gives a bottom of 1023 and a top of 1024.
            if (image.at(column, row).a > 128) {
                left = std::min(left, column);
                right = std::max(right, column + 1);
                bottom = std::min(bottom, height - 1 - row);
                top = std::max(top, height - row);
            }
        }
    }
    const Vec2 unit = kWindowSize / PixelSize{width, height}.toVec2();
    return {Vec2{static_cast<float>(left), static_cast<float>(bottom)} * unit,
            Vec2{static_cast<float>(right - left), static_cast<float>(top - bottom)} * unit};
}

/// A design-sized picture, opaque where two screenshots agree within an area and clear elsewhere.
Image unchangedIn(const Image& a, const Image& b, const Rect& area) {
    Image same = filledImage({768, 1024}, {});
    // Samples the middle of each design unit. A point at height 0 belongs in the last row, 1023,
    // hence the flip when it is stored; the area must lie within the design size.
    for (float y = area.bottom(); y < area.top(); ++y) {
        for (float x = area.left(); x < area.right(); ++x) {
            const Vec2 point{x + 0.5f, y + 0.5f};
            if (difference(pixelAt(a, point), pixelAt(b, point)) == 0) {
                same.at(static_cast<int>(x), 1023 - static_cast<int>(y)) = {0, 0, 0, 255};
            }
        }
    }
    return same;
}

Rect united(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, high - low};
}

Image asset(const char* name) {
    return loadPng(fs::path(VELVETINE_SOURCE_ASSETS) / name);
}

using Snapshot = PhotoTest;

TEST_F(Snapshot, HoldsTheSceneWithoutItsButtonsAndIsFramedForSharing) {
    relaunch({.frame = {768, 1024}});
    game->open(ScreenId::PhotoShoot);
    game->drag({384, 500}, {250, 450});
    const Image withButtons = game->screenshot();
    game->down(spriteOf(*game, kBody).at); // Two more touches put her back, and hide the buttons.
    game->up({});
    // Each touch mirrors her, so with the first drag and the touch above this makes three turns,
    // and she faces as she did after the first. The buttons are hidden while she is held, which is
    // when the next screenshot is taken.
    game->down(spriteOf(*game, kBody).at);
    game->move({250, 450});
    const Image withoutButtons = game->screenshot();
    game->up({});
    game->events().clear();
    press(kSnapshotButton, 1);

    const Image snapshot = written(picture_file::kSnapshot);
    EXPECT_EQ(changedShare(snapshot, withoutButtons), 0);
    // Shows that the buttons do make a visible difference, without which the exact match above
    // would prove little.
    EXPECT_GT(changedShare(snapshot, withButtons), 0.01);
    EXPECT_THAT(soundsPlayed(*game),
                ElementsAre("Camera Click.mp3", AnyOf("Good Photo.mp3", "WONDERFUL .mp3",
                                                      "BEAUTIFUL .mp3", "AMAZING .mp3")));

    const Image framed = written(picture_file::kShared);
    EXPECT_THAT(pixelAt(framed, kWindowCentre), LooksLike(pixelAt(snapshot, kWindowCentre)));
    EXPECT_EQ(changedShare(framed, asset(kFrame), {{10, 970}, {50, 45}}), 0) << "no close button";
}

TEST_F(Snapshot, EachGoesToTheGalleryAndItsPopupReplacesTheLast) {
    press(kSnapshotButton, 1.1);
    const int nodes = game->nodeCount();
    const Image firstPopup = game->screenshot();
    game->events().clear();
    for (const char* covered : {kBackgroundButton, kSnapshotButton, kCameraButton, kHome, kBody}) {
        press(covered);
    }
    EXPECT_THAT(soundsPlayed(*game), SizeIs(0));

    const Vec2 frameCentre = spriteOf(*game, kFrame).at;
    press(kClose);
    EXPECT_FALSE(shows(*game, kFrame));
    EXPECT_TRUE(buttonsWork());
    press(kSnapshotButton, 1.1);
    // An equal count means that the first popup's nodes were released and not left beneath the
    // second.
    EXPECT_EQ(game->nodeCount(), nodes);
    EXPECT_GT(changedShare(game->screenshot(), firstPopup, {frameCentre, {200, 200}}), 0.3);

    // A directory is listed in no fixed order, so the two pictures are only required to differ.
    const std::vector<fs::path> gallery(fs::directory_iterator(game->galleryFolder()), {});
    ASSERT_THAT(gallery, SizeIs(2));
    EXPECT_GT(changedShare(loadPng(gallery[0]), loadPng(gallery[1])), 0.3);
}

TEST_F(Snapshot, TheBackKeyClosesThePopupAndLeavesOnlyTwoSecondsLater) {
    press(kSnapshotButton, 1.1);
    game->back();
    EXPECT_FALSE(shows(*game, kFrame));
    // Closing holds input for two seconds. The tap and the back key at 1.5 seconds must be lost,
    // and by 2.6 seconds the screen is still open with no sound made; only the next back key
    // leaves it.
    game->wait(1.5);
    game->events().clear();
    game->tap(kWindowCentre); // Where the frame has shrunk to a point.
    game->back();
    game->wait(1.1);
    EXPECT_THAT(soundsPlayed(*game), SizeIs(0));
    EXPECT_EQ(currentScreen(), ScreenId::PhotoShoot);
    game->back();
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
}

TEST_F(Snapshot, CannotBeClosedBeforeItAppearsButCanWhileItSpinsIn) {
    press(kCameraButton, 1.1); // The poll keeps input on.
    press(kSnapshotButton);
    // Neither the back key nor the tap may cancel a popup that is still on its way, so it must be
    // there 0.2 seconds later.
    game->back();
    game->tap(kWindowCentre);
    game->wait(0.2);
    EXPECT_TRUE(shows(*game, kFrame));
    game->back();
    game->wait(2.1);
    EXPECT_FALSE(shows(*game, kFrame));
    EXPECT_TRUE(buttonsWork());
}

TEST_F(Snapshot, OneThatCannotBeWrittenIsNotPassedOffAsTaken) {
    // A good snapshot comes first, so that there is an earlier picture which the failed one might
    // wrongly show or send again.
    press(kSnapshotButton, 2.1);
    press(kClose);
    blockWritesTo(picture_file::kSnapshot);
    game->events().clear();
    press(kSnapshotButton, 1.1);

    EXPECT_TRUE(logged(*game, picture_file::kSnapshot));
    EXPECT_EQ(timesRequested(*game, host_method::kSaveToGallery), 0);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("Camera Click.mp3"));
    EXPECT_FALSE(shows(*game, kFrame));
    EXPECT_TRUE(buttonsWork());
}

TEST_F(Snapshot, ReachesTheGalleryEvenIfItsFramedCopyCannotBeWritten) {
    blockWritesTo(picture_file::kShared);
    press(kSnapshotButton, 1.1);
    EXPECT_TRUE(logged(*game, "cannot write " + writablePath(picture_file::kShared).string()));
    EXPECT_FALSE(fs::is_empty(game->galleryFolder()));
    EXPECT_TRUE(shows(*game, kClose));
}

class HostCamera : public PhotoTest {
protected:
    // The file has to be in place before the callback raises the signal, because the poll reads
    // the photo once it sees that signal.
    void answerWithPhoto(PixelSize size = {300, 200}, Pixel colour = kGreen) {
        savePng(writablePath(picture_file::kCameraPhoto), filledImage(size, colour));
        game->callback("CamaraCallback");
    }

    // Recognises a poll by the line it logs during a single frame. The log is emptied first, so
    // requests and messages must be checked before this is called.
    bool polls() {
        game->events().clear();
        game->step();
        return logged(*game, "Photo=======");
    }
};

TEST_F(HostCamera, GetsTheGirlAloneWithNoDarkFringe) {
    // Set beforehand, so that finding it false below shows that the camera button cleared it.
    settings().setBool(setting::kGalleryOpen, true);
    const Rect body = spriteOf(*game, kBody).box;
    press(kCameraButton);
    EXPECT_EQ(timesRequested(*game, "adhide"), 1);
    EXPECT_EQ(timesRequested(*game, host_method::kOpenCamera), 1);
    EXPECT_FALSE(settings().getBool(setting::kGalleryOpen));
    EXPECT_EQ(spriteOf(*game, kBody).box.size, body.size);

    const Image girl = written(picture_file::kGirl);
    EXPECT_EQ(pixelAt(girl, kWindowCentre).a, 255);
    for (const Vec2 empty : {Vec2{60, 950}, Vec2{703, 230}, Vec2{100, 512}}) {
        EXPECT_EQ(pixelAt(girl, empty).a, 0);
    }
    // The soft edge of her legs is as red as their outline, and has not been mixed with black.
    int red = 0;
    int alpha = 0;
    for (float y = 200; y < 330; ++y) {
        for (float x = 0; x < kWindowSize.x; ++x) {
            if (const Pixel pixel = pixelAt(girl, {x, y}); pixel.a < 128) {
                red += pixel.r;
                alpha += pixel.a;
            }
        }
    }
    // Compares sums over all the faint pixels: an alpha total of 1000 needs a red total above 500.
    // With both at zero the check fails, so a picture without soft edges cannot pass.
    EXPECT_GT(red, alpha / 2);
}

TEST_F(HostCamera, GetsTheGirlAsSheStandsButUnsqueezed) {
    // Her box in the window, from all of her pieces that show.
    const auto girlBox = [&] {
        // Stays empty until a visible piece is found, and value() throws if there is none, so an
        // absent girl cannot pass as an empty box.
        std::optional<Rect> box;
        for (const SpriteView& view : game->sprites()) {
            if (view.opacity > 0 &&
                dynamic_cast<const DressedGirl*>(view.sprite->parent()) != nullptr) {
                box = box ? united(*box, view.box) : view.box;
            }
        }
        return box.value();
    };
    // Empties the log after each picture, so that the second call again expects exactly one
    // request.
    const auto girlAlone = [&] {
        press(kCameraButton, 1.1);
        EXPECT_EQ(timesRequested(*game, host_method::kOpenCamera), 1);
        game->events().clear();
        return written(picture_file::kGirl);
    };
    // What she covers on screen: what stays when the set changes behind her.
    const Rect standing = girlBox();
    const Image onFirstSet = game->screenshot();
    press(kBackgroundButton, 2);
    // Limited to her box, because parts of the two sets elsewhere might happen to agree and would
    // widen the result.
    const Rect covered = opaqueBox(unchangedIn(onFirstSet, game->screenshot(), standing));
    const Image atRest = girlAlone();

    game->down(spriteOf(*game, kBody).at);
    game->slide(spriteOf(*game, kBody).at, spriteOf(*game, kBody).at + Vec2{-120, 40});
    game->up({});
    const Rect moved = girlBox();
    const Image turned = girlAlone();

    // The window shows the layer squeezed to 0.8 of its height; the picture keeps 0.95 of hers.
    constexpr float kSqueeze = 0.8f;
    constexpr float kPictureScale = 0.95f;
    const Rect pictured = opaqueBox(atRest);
    EXPECT_NEAR(pictured.size.x, covered.size.x, 3);
    // Undoes the squeeze and then applies the picture's own scale: 400 units on screen become 500
    // in the layer and 475 in the picture.
    EXPECT_NEAR(pictured.size.y, covered.size.y / kSqueeze * kPictureScale, 8);

    // Turned about the same line as on screen, and moved as far.
    const float mirror = standing.left() + moved.right();
    const float lift = (moved.bottom() - standing.bottom()) / kSqueeze;
    ASSERT_GT(std::abs(moved.left() - standing.left()), 30) << "the drag did not move her";
    int differ = 0;
    int inked = 0;
    for (float y = 0; y < 1024; ++y) {
        for (float x = 0; x < 768; ++x) {
            const bool now = pixelAt(turned, {x + 0.5f, y + 0.5f}).a > 128;
            const bool before = pixelAt(atRest, {mirror - x - 0.5f, y - lift + 0.5f}).a > 128;
            inked += now || before ? 1 : 0;
            differ += now != before ? 1 : 0;
        }
    }
    // Measured against the pixels that she covers in either picture and not against the whole
    // area, where the empty space would hide a misplaced girl.
    EXPECT_LT(static_cast<double>(differ) / inked, 0.03);
}

TEST_F(HostCamera, AThreeFromTheHostBringsTheButtonsBackTwoSecondsLater) {
    // A snapshot that cannot be written leaves the buttons off with a second of its own to wait.
    blockWritesTo(picture_file::kSnapshot);
    press(kCameraButton, 1.1);
    settings().setInteger(setting::kPhotoTake, setting::kButtonsBack);
    game->step();
    press(kSnapshotButton);
    // The failed snapshot's own second is over by now, but it must not cut short the longer wait
    // that the host's signal began.
    game->wait(1.6);
    EXPECT_FALSE(buttonsWork()) << "the host's two seconds are not over";
    game->wait(0.4);
    EXPECT_TRUE(buttonsWork());

    answerWithPhoto();
    game->wait(0.1);
    EXPECT_TRUE(shows(*game, kFrame)) << "the poll went on";
}

TEST_F(HostCamera, EachPhotoIsShownAnewAndItsPopupIsReleased) {
    const int nodes = game->nodeCount();
    press(kCameraButton);
    answerWithPhoto({1024, 1024});
    game->wait(0.6);
    EXPECT_EQ(timesRequested(*game, "adshow"), 1);
    EXPECT_EQ(settings().getInteger(setting::kPhotoTake), setting::kHandled);
    EXPECT_FALSE(polls());
    // The square photo is stretched to the window's shape and then reduced to 0.87: 768 / 1024 *
    // 0.87 is 0.6525 across, and 1024 / 1024 * 0.87 is 0.87 upwards.
    EXPECT_THAT(spriteOf(*game, picture_file::kCameraPhoto).sprite->scale(),
                IsNear(Vec2{0.6525f, 0.87f}, 0.001f));
    EXPECT_EQ(changedShare(written(picture_file::kShared), filledImage({768, 1024}, kGreen)), 0);
    EXPECT_THAT(pixelAt(game->screenshot(), kWindowCentre), LooksLike(kGreen));

    press(kClose, 0.9);
    EXPECT_THAT(spriteOf(*game, kFrame).at, IsNear(kWindowCentre, 0.1f));
    game->wait(1.6);
    EXPECT_EQ(game->nodeCount(), nodes);

    constexpr Pixel kBlue{30, 60, 220, 255};
    press(kCameraButton);
    // The same file name now holds another colour and shape, so a picture kept from the first
    // round would show up as green.
    answerWithPhoto({2400, 100}, kBlue);
    game->wait(3);
    EXPECT_THAT(pixelAt(game->screenshot(), kWindowCentre), LooksLike(kBlue));
    game->back();
    game->wait(1.1);
    EXPECT_EQ(game->nodeCount(), nodes);
    game->tap(kWindowCentre); // The flag outlasts the popup.
    game->back();
    game->wait(1.1);
    EXPECT_TRUE(buttonsWork());
}

TEST_F(HostCamera, WaitsThroughALeftoverPhotoAndAReturnWithoutOne) {
    // This answer comes before the camera is opened, so its signal is stale. The buttons staying
    // off shows that the screen is still waiting for a new one.
    answerWithPhoto();
    press(kCameraButton, 0.2);
    EXPECT_FALSE(buttonsWork());
    settings().setInteger(setting::kBackToPicView, setting::kSignalled);
    game->wait(1.1);
    EXPECT_EQ(timesRequested(*game, "adshow"), 1);
    EXPECT_EQ(settings().getInteger(setting::kBackToPicView), setting::kHandled);
    EXPECT_TRUE(buttonsWork());

    settings().setInteger(setting::kPhotoTake, setting::kButtonsBack);
    game->wait(2.5);
    EXPECT_FALSE(shows(*game, kFrame));
    // Shows that the poll is still running after the return without a photo and the signal for the
    // buttons.
    answerWithPhoto();
    game->wait(0.1);
    EXPECT_TRUE(shows(*game, kFrame));
}

TEST_F(HostCamera, APollThatHandlesBothSignalsWritesTheStoreOnce) {
    press(kCameraButton, 0.2);
    savePng(writablePath(picture_file::kCameraPhoto), filledImage({300, 200}, kGreen));
    AndroidJNI::CamaraCallback();
    settings().setInteger(setting::kBackToPicView, setting::kSignalled);
    // Created after the signals are set, so that it counts only the writes made by the poll. The
    // store is then read again from disk, to show that both marks were saved and not merely held
    // in memory.
    Replacements replacements(writablePath("settings.json"));
    game->step(); // Its poll finds both.
    EXPECT_EQ(replacements.count(), 1);
    const Settings onDisk(writablePath("settings.json"));
    EXPECT_EQ(onDisk.getInteger(setting::kPhotoTake), setting::kHandled);
    EXPECT_EQ(onDisk.getInteger(setting::kBackToPicView), setting::kHandled);
}

TEST_F(HostCamera, APhotoThatArrivesAsASnapshotClosesCanStillBeClosed) {
    press(kCameraButton, 1.1);
    press(kSnapshotButton, 1.1);
    game->back();
    answerWithPhoto();
    game->wait(3);
    press(kClose, 2.1);
    EXPECT_FALSE(shows(*game, kFrame));
    EXPECT_TRUE(buttonsWork());
}

TEST_F(HostCamera, AMissingCorruptOrOversizedPhotoEndsTheRoundTrip) {
    // A PNG begins with an 8-byte signature, then the header's 4-byte length and 4-byte type, so
    // its data starts at 16. The 17 bytes replaced are 13 of header data and 4 of checksum. The s
    // suffix keeps the zero bytes, at which a plain literal would end.
    const std::string whole = assets().read("Background_1.png").value();
    // A header that claims 65536 x 65536, with its checksum.
    const std::string huge = std::string(whole).replace(
        16, 17, "\x00\x01\x00\x00\x00\x01\x00\x00\x08\x02\x00\x00\x00\xe3\xe6\xa7\xb4"s);
    // The missing file has to come first, since each later case leaves its file behind for the
    // next to overwrite.
    const struct {
        std::optional<std::string> file;
        const char* fault;
    } cases[] = {{std::nullopt, "the file is missing"},
                 {"\x89PNG", "it is not a readable picture"},
                 {whole.substr(0, whole.size() / 2), "it is not a readable picture"},
                 {huge, "the picture is too large"}};
    for (const auto& [file, fault] : cases) {
        if (file) {
            ASSERT_TRUE(replaceFile(writablePath(picture_file::kCameraPhoto), *file));
        }
        press(kCameraButton);
        game->callback("CamaraCallback");
        EXPECT_TRUE(logged(*game, picture_file::kCameraPhoto + ": "s + fault));
        EXPECT_EQ(timesRequested(*game, "adshow"), 1);
        EXPECT_EQ(settings().getInteger(setting::kPhotoTake), setting::kHandled);
        // Besides showing that polling has ended, this empties the log, so the next case can
        // expect a single adshow again.
        EXPECT_FALSE(polls());
        EXPECT_TRUE(buttonsWork());
        game->wait(0.5);
        EXPECT_FALSE(shows(*game, kFrame));
    }
}

TEST_F(HostCamera, DoesNotOpenIfTheGirlCannotBeWritten) {
    blockWritesTo(picture_file::kGirl);
    press(kCameraButton);
    EXPECT_EQ(timesRequested(*game, host_method::kOpenCamera), 0);
    // Opening the camera hides the ads first, so giving up has to bring them back along with the
    // buttons.
    EXPECT_EQ(timesRequested(*game, "adshow"), 1);
    EXPECT_TRUE(buttonsWork());
}

} // namespace
} // namespace velvetine
