/*
 * Draws small scenes and reads back their pixels, the draw calls and the number of pixels drawn.
 * The tests of a kept frame all work alike: change something, take a screenshot that may reuse the
 * last frame, then take another with damage tracking off and expect no pixel to differ. The kept
 * frame has to come first, since it must be built on the frame from before the change. Further
 * tests cover render textures and their export, the picture cache, labels and particle emitters.
 */
#include "engine/controls/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "tests/support/StageTest.h"

namespace velvetine {
namespace {

using RenderTest = StageTest;

/// Draws a picture as one piece of a strip, fading from its lower edge to its upper one.
class FadingStrip final : public Node {
public:
    FadingStrip(PicturePtr picture, int lower, int upper)
        : picture_(std::move(picture)), lower_(lower), upper_(upper) {}

private:
    // Each corner pairs a place in the picture with its place in the world and an opacity. The
    // lower edge comes first and the upper one second, each from left to right, so the batcher can
    // fade from one to the other.
    void draw(Batcher& batcher, const Transform& transform) const override {
        const Vec2 size = picture_->size;
        const auto corner = [&](Vec2 of, int opacity) {
            return Batcher::Corner{of, transform.apply(of), opacity};
        };
        const std::array<Batcher::Edge, 2> strip{{
            {corner({0, 0}, lower_), corner({size.x, 0}, lower_)},
            {corner({0, size.y}, upper_), corner(size, upper_)},
        }};
        batcher.add(*picture_, strip, {});
    }

    PicturePtr picture_;
    int lower_;
    int upper_;
};

TEST_F(RenderTest, AStripFadesBetweenItsCornersOverWhatLiesUnderIt) {
    addBlock(kBlue, {300, 500});
    addBlock(kBlue, {500, 500});
    // An opaque picture, which drawn whole and unfaded would simply replace what lies under it.
    auto fading = std::make_shared<FadingStrip>(blockOf(kRed), kOpaque, 0);
    fading->setPosition({250, 450});
    stage->add(std::move(fading), 1);
    // The strip is 100 units high from 450. At 452 about a fiftieth of the blue shows through, at
    // 500 half of it and at 547 nearly all, and the margin of 8 leaves room for that fiftieth.
    EXPECT_LE(difference(drawnAt({300, 452}), kRed), 8);
    EXPECT_LE(difference(drawnAt({300, 500}), Pixel{128, 0, 127, 255}), 8);
    EXPECT_LE(difference(drawnAt({300, 547}), kBlue), 8);

    // More than opaque is opaque, not a wrapped-round sliver of it.
    auto over = std::make_shared<FadingStrip>(blockOf(kRed), kOpaque + 1, kOpaque + 1);
    over->setPosition({450, 450});
    stage->add(std::move(over), 1);
    EXPECT_LE(difference(drawnAt({500, 500}), kRed), 8);
}

TEST_F(RenderTest, AKeptFrameMissesNoChangeInALongRunOfPiecesOfOnePicture) {
    // Four dozen pieces of one picture make one long batch, under a piece of another picture,
    // while pieces of a third come and go before them, so that the run moves along the pass.
    const PicturePtr red = blockOf(kRed, {30, 30});
    std::vector<Sprite*> run;
    for (int i = 0; i < 48; ++i) {
        run.push_back(stage->add(Sprite::create(red)));
        // Twelve pieces to a row and 50 units apart, so run[21] is in the second row at {530,
        // 350}. The pieces are 30 wide and do not touch.
        run.back()->setPosition(PixelSize{80 + i % 12 * 50, 300 + i / 12 * 50}.toVec2());
    }
    Sprite* top = stage->add(Sprite::create(blockOf(kBlue, {20, 20})), 1);
    top->setPosition({300, 400});
    const PicturePtr green = blockOf(kGreen, {40, 40});
    std::vector<Sprite*> under;
    const auto moved = [](Sprite* piece, Vec2 by) { piece->setPosition(piece->position() + by); };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a piece in the middle of the run moves",
         [&] {
             moved(run[21], {3, 2});
         }},
        {"a piece near the end of the run moves",
         [&] {
             moved(run[46], {-2, 3});
         }},
        {"a piece comes before the run, under it",
         [&] {
             under.push_back(stage->add(Sprite::create(green), -1));
             // The new piece is already counted, and each round ends by removing it, so size() is
             // 1 and the place is that of run[5]. At 40 units wide it sticks out by 5 on every
             // side of the red piece over it.
             under.back()->setPosition(run[under.size() * 5]->position());
         }},
        {"the piece over the run moves",
         [&] {
             moved(top, {7, 5});
         }},
        {"the first piece of the run takes another colour",
         [&] {
             // Only the first round changes the tint. In the later ones the kept frame must be
             // right with nothing new to draw.
             run[0]->setTint({90, 90, 90});
         }},
        {"the last piece of the run moves",
         [&] {
             moved(run[47], {4, -3});
         }},
        {"the first piece before the run goes",
         [&] {
             under.front()->removeFromParent();
             under.erase(under.begin());
         }},
    };
    for (int round = 0; round < 3; ++round) {
        for (const auto& [change, make] : changes) {
            make();
            // The order matters: the frame with tracking on must directly follow the change, and
            // tracking must be on again before the next one.
            const Image kept = game->screenshot();
            renderer().setTracksDamage(false);
            const Image whole = game->screenshot();
            renderer().setTracksDamage(true);
            EXPECT_EQ(changedShare(kept, whole), 0) << change << ", round " << round + 1;
        }
    }
}

TEST_F(RenderTest, AKeptFrameRedrawsASlantingBarAlongItsLengthRatherThanItsBox) {
    // A field of blocks of many colours, so that a pixel left unredrawn shows, and over it a long
    // thin bar that turns and slides a little each frame, as a lock of hair does under the dryer.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Neighbours differ by 37 across and 91 up, wrapped into a byte: x 7 and y 9 give
            // 1078, which becomes 54. The blocks are 96 apart but 100 wide, so they leave no gap
            // between them.
            const auto shade = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
            stage
                ->add(Sprite::create(
                    blockOf({shade, static_cast<std::uint8_t>(255 - shade), 90, 255})))
                ->setPosition({50.0f + x * 96, 50.0f + y * 96});
        }
    }
    Sprite* bar = stage->add(Sprite::create(blockOf(kBlue, {10, 900})), 1);
    bar->setPosition({384, 512});
    bar->setRotation(45);
    // Gives the first pass of the loop a finished frame to keep.
    game->screenshot();
    for (int frame = 1; frame <= 12; ++frame) {
        // The angle runs through 46, 47, 48 and 45 while the bar slides 3 units a frame, so its
        // old and new places are never the same.
        bar->setRotation(45 + static_cast<float>(frame % 4));
        bar->setPosition({384 + static_cast<float>(frame) * 3, 512});
        const long long pixelsBefore = renderer().pixelsDrawn();
        const Image kept = game->screenshot();
        // Taken before tracking is switched off, so that the full redraw below is not counted.
        const long long redrawn = renderer().pixelsDrawn() - pixelsBefore;
        renderer().setTracksDamage(false);
        const Image whole = game->screenshot();
        renderer().setTracksDamage(true);
        ASSERT_EQ(changedShare(kept, whole), 0) << "frame " << frame;
        // The box round the bar, which the frame redrawn round its old and new places would take.
        constexpr double kBox = 650.0 * 650.0;
        // At 45 degrees the bar reaches (900 + 10) * 0.707, about 643 units, each way, yet it
        // covers only 9000 pixels. Redrawing it along its length must stay under half of the box.
        EXPECT_LT(static_cast<double>(redrawn), 0.5 * kBox) << "frame " << frame;
    }
}

TEST_F(RenderTest, AKeptFrameRedrawsASmallChangeWithinTheBoxRoundIt) {
    // A blink or a wiggling icon: a small picture that moves a pixel, well inside a tile of damage.
    Sprite* dot = stage->add(Sprite::create(blockOf(kBlue, {6, 6})));
    dot->setPosition({300, 300});
    game->screenshot();
    for (int frame = 1; frame <= 4; ++frame) {
        // The old and new places together are 7 by 6 pixels, so the bound leaves two more on each
        // side.
        dot->setPosition({300 + static_cast<float>(frame), 300});
        const long long pixelsBefore = renderer().pixelsDrawn();
        game->screenshot();
        // Its old and new places with a pixel in hand round them: 11 by 10.
        EXPECT_LE(renderer().pixelsDrawn() - pixelsBefore, 11 * 10) << "frame " << frame;
    }
}

TEST_F(RenderTest, AKeptFrameClearsWhatATwistedPieceDrawnFirstLeavesUncovered) {
    // An opaque piece over the whole frame whose corners are the frame's, but crossed, so that its
    // two triangles leave a wedge at the bottom uncovered, where a block moves about.
    class TwistedPiece final : public Node {
    public:
        explicit TwistedPiece(PicturePtr picture) : picture_(std::move(picture)) {}

    private:
        // The corners are given straight in window coordinates and the transform is left unused,
        // so the piece covers the same part of the frame wherever its node stands. The right-hand
        // corners are swapped, top for bottom, which is what crosses it.
        void draw(Batcher& batcher, const Transform&) const override {
            const Vec2 size = picture_->size;
            const std::array<Batcher::Edge, 2> strip{{
                {Batcher::Corner{{0, 0}, {0, 0}}, Batcher::Corner{{size.x, 0}, kWindowSize}},
                {Batcher::Corner{{0, size.y}, {0, kWindowSize.y}},
                 Batcher::Corner{size, {kWindowSize.x, 0}}},
            }};
            batcher.add(*picture_, strip, {});
        }

        PicturePtr picture_;
    };
    stage->add(std::make_shared<TwistedPiece>(blockOf(kRed)), -1);
    // Scaled to 40 units, the block starts in the bare wedge: at x 560 the slanting edge from
    // {768, 0} to {0, 1024} is at about 277, well above it. Nothing painted there covers its old
    // place, so a trail would stay unless the frame is cleared.
    Sprite* block = addBlock(kBlue, {560, 120});
    block->setScale(0.4f);
    game->screenshot();
    for (int frame = 1; frame <= 4; ++frame) {
        block->setPosition({560 + static_cast<float>(frame) * 30, 120});
        const Image kept = game->screenshot();
        renderer().setTracksDamage(false);
        const Image whole = game->screenshot();
        renderer().setTracksDamage(true);
        EXPECT_EQ(changedShare(kept, whole), 0) << "frame " << frame;
    }
}

TEST_F(RenderTest, TheEraseBlendWearsARenderTextureAway) {
    addBlock(kBlue, {300, 700});
    RenderTexture* cover = stage->add(RenderTexture::create());
    // With the texture centred on the window, a place painted in it is the same place on the
    // screen.
    cover->setPosition(kWindowCentre);
    EXPECT_EQ(drawnAt({300, 700}), kBlue) << "it starts transparent";

    const auto paint = Sprite::create(blockOf(kRed));
    paint->setPosition({300, 700});
    cover->paint(*paint);
    // Only the eraser's shape matters: its green must not show. It takes away 20 by 20 units of
    // the red around {280, 720} and leaves {280, 680} alone.
    const auto eraser = Sprite::create(blockOf(kGreen, {20, 20}));
    eraser->setBlend(Blend::Erase);
    eraser->setPosition({280, 720});
    cover->paint(*eraser);

    EXPECT_EQ(drawnAt({280, 720}), kBlue);
    EXPECT_EQ(drawnAt({280, 680}), kRed);
}

TEST_F(RenderTest, AnExportIsUprightWithStraightAlphaAndIgnoresTheParents) {
    stage->setScale(0.1f);
    Sprite* block = addBlock(kRed, {100, 900});
    block->setOpacity(128);
    const auto capture = RenderTexture::create();
    // Painted directly, the block lands at {100, 900} in the texture, and the stage's scale of 0.1
    // plays no part.
    capture->paint(*block);

    ASSERT_TRUE(capture->savePng(scratch.path() / "a.png", Alpha::Keep));
    const Image saved = loadPng(scratch.path() / "a.png");
    // Loading multiplies by alpha again, so a file that was not straight would come back darker.
    EXPECT_THAT(saved.at(100, 124), LooksLike(Pixel{128, 0, 0, 128}));
    EXPECT_EQ(saved.at(100, 900), Pixel{});
}

TEST_F(RenderTest, PicturesLoadedTogetherShareADrawCallAndLookTheSame) {
    const std::vector<std::string> names = {"Setting_done.png", "Common_Indication_Hand.png",
                                            "play_button.png"};
    renderer().setTracksDamage(false); // Or each block of change would take its own calls.
    // Builds the sprites anew on each call, so that the second round picks up the pictures as
    // loadTogether left them.
    const auto drawMixed = [&] {
        stage->removeAllChildren();
        for (int i = 0; i < 30; ++i) {
            // Each sprite has another picture than the one before it, so no two can share a call
            // while the pictures are apart: 30 sprites, 30 calls.
            stage->add(Sprite::create(names[i % 3]))
                ->setPosition(PixelSize{100 + i % 6 * 110, 100 + i / 6 * 180}.toVec2());
        }
        const long before = renderer().drawCalls();
        const Image frame = game->screenshot();
        return std::pair(frame, renderer().drawCalls() - before);
    };
    const auto [apart, callsApart] = drawMixed();
    textures().loadTogether(names);
    const auto [together, callsTogether] = drawMixed();

    EXPECT_EQ(callsApart, 30);
    EXPECT_EQ(callsTogether, 1);
    EXPECT_EQ(changedShare(apart, together), 0);
}

TEST_F(RenderTest, TrimmingAPicturesMarginDoesNotMoveItsInk) {
    const Image file = loadPng(Session::Options().assets / "Common_Indication_Hand.png");
    Sprite* hand = stage->add(Sprite::create("Common_Indication_Hand.png"));
    hand->setPosition(kWindowCentre);
    // The cached picture has to be drawn before the sprite gets the untrimmed one, which is made
    // straight from the file.
    const Image trimmed = game->screenshot();
    hand->setPicture(std::make_shared<Picture>(Picture::fromImage("whole", file)));
    EXPECT_EQ(changedShare(trimmed, game->screenshot(), {{}, kWindowSize}, 1), 0);
}

TEST_F(RenderTest, EmptyingTheCacheSparesWhatIsInUse) {
    const Sprite* shown = stage->add(Sprite::create("Setting_done.png"));
    // Only a weak pointer is kept, so once this statement ends the test itself no longer holds the
    // picture.
    const std::weak_ptr<const Picture> unused = textures().load("Setting_next.png");
    textures().releaseUnused();
    EXPECT_TRUE(unused.expired());
    // Compares pointers: the cache must give back the very picture the sprite holds, not a second
    // copy.
    EXPECT_EQ(textures().load("Setting_done.png"), shown->picture());
}

TEST_F(RenderTest, ALabelMeasuresAndDrawsItsText) {
    Label* label = stage->add(Label::create("Velvet", "label_font.otf", 80));
    label->setPosition(kWindowCentre);
    const float width = label->size().x;
    EXPECT_GT(
        changedShare(game->screenshot(), filledImage({768, 1024}, kBlack), label->boundingBox()),
        0.15);
    label->setFontSize(40);
    // Half the font size should give half the width, give or take 2 units.
    EXPECT_NEAR(label->size().x, width / 2, 2);
}

TEST_F(RenderTest, ParticlesStayWhereTheyWereBornAndAFinishedEmitterRests) {
    ParticleSystem* emitter =
        stage->add(std::make_shared<ParticleSystem>(ParticleDefinition{.texture = "White_Dot.png",
                                                                       .emissionRate = 120,
                                                                       .lifespan = {1, 0},
                                                                       .startSize = {40, 0}}));
    emitter->setPosition({100, 500});
    // At 120 a second about 24 particles are born at each place. They live for a second, so the
    // first ones are still there after the second wait.
    game->wait(0.2);
    emitter->setPosition({600, 500});
    game->wait(0.2);
    EXPECT_NE(drawnAt({100, 500}), kBlack);
    EXPECT_NE(drawnAt({600, 500}), kBlack);
    // Halfway between the two places nothing may show, as it would if living particles were
    // carried along with the emitter.
    EXPECT_EQ(drawnAt({350, 500}), kBlack);

    emitter->stopEmitting();
    // Just longer than the lifespan, so even the last particle born is gone.
    game->wait(1.1);
    EXPECT_EQ(emitter->particleCount(), 0U);
    EXPECT_TRUE(emitter->timers().empty());
}

TEST_F(RenderTest, AParticleBornJustOutOfViewShowsWhatReachesIntoIt) {
    // Each is 300 units across where it shows, its middle 120 units beyond an edge of the view.
    struct Case {
        const char* what;
        Vec2 place;  ///< Of its emitter, in the window.
        float scale; ///< Of the emitter's parent.
        Vec2 seen;   ///< Just inside the edge.
    };
    // Half of 300 is 150, so each particle reaches 30 units into the view, and the pixel checked
    // is 5 units in. Dividing size and place by the scale undoes the parent's: at scale 3 a size
    // of 100 at {100, -40} shows as 300 at {300, -120}. Judged by its unscaled size, that one
    // would seem out of reach.
    for (const auto& [what, place, scale, seen] :
         {Case{"left of the view", {-120, 500}, 1, {5, 500}},
          Case{"below the view, in a parent that makes it larger", {300, -120}, 3, {300, 5}},
          Case{"right of the view", {888, 700}, 1, {763, 700}}}) {
        const auto parent = std::make_shared<Node>();
        parent->setScale(scale);
        ParticleSystem* emitter = parent->add(
            std::make_shared<ParticleSystem>(ParticleDefinition{.texture = "White_Dot.png",
                                                                .emissionRate = 60,
                                                                .lifespan = {1, 0},
                                                                .startSize = {300 / scale, 0}}));
        emitter->setPosition(place / scale);
        stage->add(parent);
        game->wait(0.2);
        EXPECT_NE(drawnAt(seen), kBlack) << what;
        parent->removeFromParent();
    }
}

TEST_F(RenderTest, AFinishedEmitterLeavesItsParentOnlyIfToldTo) {
    const ParticleDefinition burst{
        .texture = "White_Dot.png", .duration = 0.1f, .burst = 5, .lifespan = {0.2f, 0}};
    struct Case {
        const char* what;
        std::optional<ParticleDefinition> definition;
        bool autoRemove;
    };
    // An emitter without a definition gives no particles but must still finish, so that it too
    // leaves when told to and stays when not.
    for (const auto& [what, definition, autoRemove] :
         {Case{"a burst that is kept", burst, false}, Case{"a burst", burst, true},
          Case{"a faulty burst", std::nullopt, true}, Case{"a faulty one", std::nullopt, false}}) {
        const auto emitter = std::make_shared<ParticleSystem>(definition);
        stage->add(emitter);
        emitter->setAutoRemove(autoRemove);
        // Long enough for the burst to appear and shorter than its lifespan of 0.2 seconds, so all
        // five are counted alive.
        game->wait(0.1);
        EXPECT_EQ(emitter->particleCount(), definition ? 5U : 0U) << what;
        game->wait(1);
        EXPECT_EQ(stage->children().size(), autoRemove ? 0U : 1U) << what;
        if (!autoRemove) {
            EXPECT_EQ(emitter->particleCount(), 0U) << what;
            // The next case counts the stage's children, so a kept emitter has to be taken off by
            // hand.
            emitter->removeFromParent();
        }
    }
}

} // namespace
} // namespace velvetine
