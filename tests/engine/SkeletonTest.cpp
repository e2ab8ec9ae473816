/*
 * Checks how a skeletal figure plays its animations and refuses faulty files, by reading its
 * bounding box, screenshots and the log. Each test first calls stage, which writes a small
 * picture, atlas and skeleton to a scratch folder and leaves the figure in doll. It then moves
 * time on with game->wait and compares the pose with values worked out from the keys in kDoll.
 * Variants of the figure come from single text edits to that same JSON.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/files/Files.h"
#include "tests/support/GameTest.h"

namespace velvetine {
namespace {

using Play = Skeleton::Play;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The two regions fill the 40 x 40 picture exactly, so moving either down by one row puts it
// outside.
const std::string kAtlas =
    R"({"picture": "doll.png", "regions": {"red": [0, 0, 40, 20], "blue": [0, 20, 40, 20]}})";

// A 40 x 20 hand at the end of an arm that is 100 long and points to the right.
const std::string kDoll = R"({
  "bones": [{"name": "arm", "position": [300, 500]},
            {"name": "hand", "parent": "arm", "position": [100, 0]}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "red",
             "attachments": [{"region": "red"}, {"region": "blue", "position": [0, 50]}]}],
  "blend": 0,
  "animations": {
    "drop": {"duration": 1, "timelines": [{"rotate": "arm", "keys": [[0, 0], [1, 90]]}]},
    "reach": {"duration": 2, "timelines": [
      {"translate": "hand", "keys": [[0, [100, 0], [0.42, 0, 1, 1]], [1, [200, 0]]]},
      {"scale": "hand", "keys": [[0, [1, 1], "step"], [1.5, [2, 3]]]}]},
    "change": {"duration": 1, "timelines": [
      {"attachment": "glove", "keys": [[0.25, "blue"], [0.75, null]]},
      {"color": "glove", "keys": [[0.4, [255, 255, 255, 255]], [0.6, [255, 255, 0, 255]]]}]}}})";

// Changes the first match only. Text that is not found makes std::string::replace throw
// std::out_of_range, so an edit that no longer fits kDoll fails its test instead of passing
// unchanged.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class SkeletonTest : public GameTest {
protected:
    /// Puts a figure on the splash, with its three files in place of the assets of the game.
    void stage(const std::string& skeleton, const std::string& atlas = kAtlas) {
        const auto folder = scratch.path() / "assets";
        std::filesystem::create_directories(folder);
        Image page = filledImage({40, 40}, kBlue);
        std::fill_n(page.data(), 40 * 20, kRed);
        savePng(folder / "doll.png", page);
        ASSERT_TRUE(replaceFile(folder / "doll.json", skeleton));
        ASSERT_TRUE(replaceFile(folder / "doll.atlas", atlas));
        assets() = Assets(folder);
        // Cleared before the figure is created, so that the log the tests read holds what its
        // loading reports and nothing earlier.
        game->events().clear();
        doll = screenLayer().add(Skeleton::create("doll.json", "doll.atlas"));
    }

    // The glove is the only slot, so the centre of the box is the centre of its piece; with blue
    // attached that lies 50 off the bone.
    Vec2 hand() const { return doll->boundingBox().centre(); }

    // Null until stage is called, and pointing at the newest figure after each further call.
    Skeleton* doll = nullptr;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndTheBoxFollowsThePose) {
    stage(kDoll);
    EXPECT_EQ(hand(), (Vec2{400, 500}));
    doll->setAnimation("drop");
    game->wait(0.5);
    // Halfway to 90 degrees the arm is turned by 45: 300 + 70.7 and 500 - 70.7.
    EXPECT_THAT(hand(), IsNear(Vec2{370.7f, 429.3f}, 0.1));
    game->wait(2);
    EXPECT_EQ(doll->animation(), "");
    EXPECT_THAT(hand(), IsNear(Vec2{300, 400}, 0.1));

    doll->setPosition({10, 20});
    doll->setScale(2);
    // The figure's own scale and position come after the pose: 10 + 2 * 300 and 20 + 2 * 400. The
    // quarter turn has also swapped the sides of the hand, so 20 x 40 doubles to 40 x 80.
    EXPECT_THAT(hand(), IsNear(Vec2{610, 820}, 0.1));
    EXPECT_THAT(doll->boundingBox().size, IsNear(Vec2{40, 80}, 0.1));
    doll->setScale(0);
    EXPECT_FALSE(doll->contains({10, 20}));
}

TEST_F(SkeletonTest, CurvesEaseAndStepsHold) {
    stage(kDoll);
    doll->setAnimation("reach");
    game->wait(0.5);
    // The curve starts slowly: at half the time about 0.315 of the way is covered, so x is 300 +
    // 131.5. A straight line would give 450.
    EXPECT_NEAR(hand().x, 431.5, 0.1);
    // Now at 1.4, just before the key at 1.5, where a scale without the step would be nearly full.
    game->wait(0.9);
    EXPECT_EQ(doll->boundingBox().size, (Vec2{40, 20}));
    game->wait(0.2);
    EXPECT_EQ(doll->boundingBox().size, (Vec2{80, 60}));
}

TEST_F(SkeletonTest, APieceFlattenedToNothingWidensNoBox) {
    stage(replaced(kDoll, "[2, 3]", "[0, 3]"));
    doll->setAnimation("reach");
    game->wait(1.6);
    EXPECT_FALSE(doll->boundingBox().intersects({{}, kWindowSize}));
}

TEST_F(SkeletonTest, SlotsSwapTintHideAndReturnToTheSetupPose) {
    stage(kDoll);
    doll->setAnimation("change");
    game->wait(0.2);
    EXPECT_THAT(pixelAt(game->screenshot(), {400, 500}), LooksLike(kRed));
    game->wait(0.3);
    // Midway between the colour keys the tint's blue is about 128, which halves the blue of the
    // piece.
    EXPECT_THAT(pixelAt(game->screenshot(), {400, 550}), LooksLike(Pixel{0, 0, 128, 255}));
    game->wait(1);
    // The null key took the piece away, and the end of the animation does not bring it back.
    EXPECT_FALSE(doll->contains({400, 550}));
    doll->setSlotsToSetupPose();
    EXPECT_THAT(pixelAt(game->screenshot(), {400, 500}), LooksLike(kRed));
}

TEST_F(SkeletonTest, QueuedAnimationsFollowEachOtherUntilTheTrackIsSetOrCleared) {
    stage(kDoll);
    doll->queueAnimation("reach");
    doll->queueAnimation("drop", Play::Looped);
    game->wait(1.9);
    EXPECT_EQ(doll->animation(), "reach");
    EXPECT_FALSE(doll->isBusy());
    // At 12.5 in all, the loop that began at 2 is halfway through its eleventh pass. A translation
    // left over from reach would put the hand further out along the arm.
    game->wait(10.6);
    EXPECT_THAT(hand(), IsNear(Vec2{370.7f, 429.3f}, 0.1)) << "no drift, and nothing left of reach";

    doll->queueAnimation("change");
    // A looped animation gives way at the end of its current pass, here 0.5 after the call, so the
    // checks fall on either side of that.
    game->wait(0.4);
    EXPECT_EQ(doll->animation(), "drop");
    game->wait(0.2);
    EXPECT_EQ(doll->animation(), "change");

    doll->queueAnimation("reach");
    doll->setAnimation("drop");
    // Setting drop threw away the queued reach; otherwise reach would be playing by now.
    game->wait(1.1);
    EXPECT_EQ(doll->animation(), "");

    doll->setAnimation("drop");
    game->wait(0.5);
    doll->clearTrack();
    const Vec2 held = hand();
    game->wait(1);
    EXPECT_EQ(hand(), held);
}

TEST_F(SkeletonTest, ABlendEasesOutOfTheInterruptedPose) {
    stage(replaced(kDoll, R"("blend": 0)", R"("blend": 0.2)"));
    doll->setAnimation("drop");
    game->wait(0.9);
    const Vec2 before = hand();
    doll->setAnimation("change");
    game->step();
    EXPECT_THAT(hand(), IsNear(before, 3));
    game->wait(0.2);
    // No timeline in change moves a bone, so the blend leads back to the setup pose. The glove is
    // still red here, as blue would move the centre by 50.
    EXPECT_THAT(hand(), IsNear(Vec2{400, 500}, 0.1));
}

TEST_F(SkeletonTest, AnUnknownAnimationIsReportedAndChangesNothing) {
    assetFaultsExpected = true;
    stage(kDoll);
    doll->setAnimation("drop");
    doll->setAnimation("dance");
    doll->queueAnimation("dance");
    EXPECT_EQ(doll->animation(), "drop");
    // Two requests for the same missing name leave one line in the log.
    EXPECT_THAT(namesOf(*game, Event::Kind::Log),
                testing::ElementsAre(R"(asset "doll.json": there is no animation "dance")"));
}

TEST_F(SkeletonTest, AFaultyFileIsReportedOnceByNameAndShowsNothing) {
    assetFaultsExpected = true;
    const auto expectFault = [this](const std::string& file, const std::string& fault) {
        // Using the broken figure must not add a second report, as the log has to hold exactly one
        // entry.
        doll->setAnimation("drop");
        game->step();
        EXPECT_FALSE(doll->contains({400, 500}));
        EXPECT_THAT(namesOf(*game, Event::Kind::Log),
                    testing::ElementsAre(
                        testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(fault))));
    };
    // Each row holds the text to find, its replacement and a part of the fault expected. The first
    // two cover a loop of two bones and a bone that is its own parent; the last gives two keys the
    // same time.
    const char* const kEdits[][3] = {
        {R"("name": "arm",)", R"("name": "arm", "parent": "hand",)", "cycle"},
        {R"("parent": "arm")", R"("parent": "hand")", "cycle"},
        {R"("name": "hand")", R"("name": "arm")", "listed twice"},
        {R"("bone": "hand")", R"("bone": "foot")", R"(no bone "foot")"},
        {R"("region": "blue")", R"("region": "green")", R"(no region "green")"},
        {R"([0.25, "blue"])", R"([0.25, "green"])", R"(no attachment "green")"},
        {R"("color": "glove")", R"("color": "hat")", R"(no slot "hat")"},
        {R"("rotate")", R"("shear")", "no known kind"},
        {R"("duration": 1)", R"("duration": 0)", "out of range"},
        {R"("bones")", R"("stones")", "bones"},
        {"[300, 500]", "[1e300, 500]", "out of range"},
        {"[300, 500]", "[300]", "out of range"},
        {"[300, 500]", R"(["left", 500])", "must be number"},
        {"[1, 90]", "[0, 90]", "out of order"},
    };
    for (const auto& [from, to, fault] : kEdits) {
        SCOPED_TRACE(to);
        stage(replaced(kDoll, from, to));
        expectFault("doll.json", fault);
    }
    // Empty, cut in half, short of its last brace, and nested so deeply that a parser recursing
    // without limit could exhaust the stack.
    for (const std::string& text : {std::string(), kDoll.substr(0, kDoll.size() / 2),
                                    kDoll.substr(0, kDoll.size() - 1), std::string(100000, '[')}) {
        stage(text);
        expectFault("doll.json", "parse error");
    }
    stage(kDoll, kAtlas.substr(0, kAtlas.size() / 2));
    expectFault("doll.atlas", "parse error");
    // 21 + 20 is 41, one row more than the picture has.
    stage(kDoll, replaced(kAtlas, "[0, 20, 40, 20]", "[0, 21, 40, 20]"));
    expectFault("doll.atlas", "outside the picture");
}

} // namespace
} // namespace velvetine
