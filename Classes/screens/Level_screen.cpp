/*
 * Builds the activity selection from a table and leads each tap to a route. One row of kEntries
 * yields a picture, a board and a label, kept in parallel vectors under the row's index, which
 * touchBegan finds and choose uses to pick the route. The garden is decoration: a timer makes one
 * tree at a time sway. Music and advertising start 1.5 seconds after construction, through
 * DisplayAdd. Each way out switches touch off before it calls leave, so that a second tap cannot
 * start another departure.
 */
#include "screens/Level_screen.h"

#include "app/GoogleAnalytics.h"
#include "app/SharedState.h"
#include "app/demoClass.h"
#include "toolkit/Factories.h"

namespace velvetine {
namespace {

// The tables below hold plain layout coordinates; multiplying by this factor when the sprites are
// made turns them into screen positions.
constexpr Vec2 kFactors = layout(1, 1);

constexpr int kEntryZ = 1;
constexpr int kFlowerZ = 1;
// Boards lie over the pictures and flowers, which share z 1, and the bursts over everything.
constexpr int kBoardZ = 50;
constexpr int kBurstZ = 100;

struct Entry {
    const char* picture;
    Vec2 pictureAt;
    Vec2 boardAt;
    bool mirrored;
    const char* text;
    int fontSize;
    Vec2 labelAt;       ///< In the board.
    float fitWidths[2]; ///< The label is fitted to each in turn; 0 for no second fit.
    Route route;
};

// clang-format off
constexpr Entry kEntries[] = {
    {"LevelImage_1.png", {649, 210}, {461, 187}, true,  "Hair Salon", 15, {80, 60}, {120, 60}, route::kSelectionHairSalon},
    {"LevelImage_2.png", {170, 394}, {337, 434}, true,  "Spa",        15, {80, 60}, {70},      route::kSelectionSpa},
    {"LevelImage_3.png", {654, 540}, {479, 529}, false, "Makeup",     15, {85, 60}, {80, 60},  route::kSelectionMakeup},
    {"LevelImage_4.png", {131, 769}, {336, 729}, false, "Dressup",    15, {83, 60}, {80, 60},  route::kSelectionDressUp},
    {"LevelImage_5.png", {671, 832}, {514, 833}, true,  "Photoshoot", 13, {81, 61}, {120, 60}, route::kSelectionPhotoShoot},
};
// clang-format on

constexpr Vec2 kTopTrees[] = {{284, 936}, {488, 925}, {766, 888}};
// The order counts: RndTreeAnimation draws an index from 0 to 3, so a tree that is to stand still
// must come last.
constexpr Vec2 kSwayTrees[] = {{33, 832}, {181, 519}, {38, 178}, {102, 3}, {766, 281}};
/// The last tree, half off the screen, stands still.
constexpr std::size_t kTreesThatSway = 4;
constexpr Vec2 kFlowers[] = {{442, 859}, {255, 551}, {421, 398}, {239, 96},  {218, 71}, {290, 72},
                             {260, 50},  {731, 727}, {707, 707}, {746, 690}, {742, 631}};

/// Makes the text smaller if it is wider than `width`, and never larger.
void wrapText(Label& label, float width) {
    // The new size is cut down to a whole number, so it is not rounded up past the width. A label
    // 100 wide at size 15, fitted to 70, would need 10.5 and gets 10.
    if (label.size().x > width) {
        label.setFontSize(
            static_cast<int>(width / label.size().x * static_cast<float>(label.fontSize())));
    }
}

/// The scale that turns an entry's board over, or leaves it alone.
Vec2 facing(const Entry& entry) {
    return layout(entry.mirrored ? -1 : 1, 1);
}

Label* addLabel(Sprite* board, const Entry& entry) {
    Label* label = board->add(Label::create(entry.text, "label_font.otf", entry.fontSize));
    label->setPosition(entry.labelAt);
    label->setScale(facing(entry) * 1.14f); // Turned over with its board, it is turned back.
    // The second fit measures the label as the first one left it. Spa gives one width, {70}, so
    // its second is 0 and is skipped.
    for (const float width : entry.fitWidths) {
        if (width > 0) {
            wrapText(*label, width);
        }
    }
    return label;
}

} // namespace

Level_screen::Level_screen() {
    GoogleAnalytics::sendScreen("Velvetine_Level_screen");
    demoClass::ZORVPromotion_ShowHomeScreenPopup(false);
    demoClass::ZORVPromotion_HideMoreButton();
    // The screen's tree owns the layer. The shared pointer is weak, so it runs empty with the
    // screen, and choose has to lock it before use.
    lvl_particle = weakRef(add(ParticleSetup::create(), kBurstZ));

    background = createSprite(this, "Levelbg.png", kWindowCentre);
    addEntries();
    plantGarden();
    addBackButton();
    after(1.5f, &Level_screen::DisplayAdd);
}

void Level_screen::addEntries() {
    // The three vectors must grow together and in table order, as an index into one is used for
    // the others and for kEntries.
    for (const Entry& entry : kEntries) {
        Sprite* picture = createSprite(this, entry.picture, entry.pictureAt * kFactors, kEntryZ);
        picture->setScale(layout(1, 0.85f));
        entryPictures.push_back(picture);

        Sprite* board = createSprite(this, "Lvl_board.png", entry.boardAt * kFactors, kBoardZ);
        board->setFlippedX(true);
        board->setScale(facing(entry) * 1.2f);
        entryBoards.push_back(board);
        entryLabels.push_back(addLabel(board, entry));
    }
}

void Level_screen::plantGarden() {
    for (const Vec2 place : kTopTrees) {
        topTrees.push_back(createSprite(this, "Level_tree1.png", place * kFactors));
    }
    for (const Vec2 place : kSwayTrees) {
        Sprite* tree = createSprite(this, "Level_tree2.png", place * kFactors);
        // Anchored at the middle of its foot, the tree swings about its base, and its place in the
        // table is where it stands.
        tree->setAnchor({0.5f, 0});
        swayTrees.push_back(tree);
    }
    for (const Vec2 place : kFlowers) {
        flowers.push_back(createSprite(this, "Level_flower.png", place * kFactors, kFlowerZ));
    }
    // The period must exceed the longest sway: a wait of 1.0, a pause of 0.6 and three turns of
    // 1.0 make 4.6 seconds.
    every(5.0f, &Level_screen::RndTreeAnimation);
}

void Level_screen::addBackButton() {
    backButton = createSprite(this, "Setting_previous.png", layout(50, 970));
    backButton->setScale({1, IsAsus ? 0.9f : 0.75f});
    backButton->run(forever(rotateTo(0.6f, -10), rotateTo(0.6f, 0), rotateTo(0.6f, 10),
                            rotateTo(0.6f, 0), jump(0.4f, 5, 2)));
}

void Level_screen::DisplayAdd() {
    Start_Vocal();
    demoClass::ZORVPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

void Level_screen::Start_Vocal() {
    audio().stopMusic();
    audio().playMusic("level screen.mp3");
    // The track is started even when music is 0; the volume alone silences it.
    audio().setMusicVolume(static_cast<float>(music));
}

// A sway is over before the next begins, so no tree ever has two at once.
void Level_screen::RndTreeAnimation() {
    Sprite* tree = swayTrees[randomSource().next() % kTreesThatSway];
    const float delay = randomSource().between(0.1f, 1.0f);
    const float pause = randomSource().between(0.05f, 0.6f);
    tree->run(sequence(wait(delay), rotateTo(1.0f, 2), wait(pause), rotateTo(1.0f, -2),
                       rotateTo(1.0f, 0)));
}

// The first hit wins: the back button, then the entries in table order. Within an entry the board
// is tried before the picture, as it lies on top.
InteractiveNode::Claim Level_screen::touchBegan(const Touch& touch) {
    touchPoint = pointOf(touch);
    if (backButton->contains(touchPoint)) {
        pressBackButton();
        return Claim::Shared;
    }
    for (std::size_t entry = 0; entry < std::size(kEntries); ++entry) {
        for (Sprite* part : {entryBoards[entry], entryPictures[entry]}) {
            if (part->contains(touchPoint)) {
                choose(entry, part);
                return Claim::Shared;
            }
        }
    }
    return Claim::Shared;
}

void Level_screen::touchEnded(const Touch& touch) {
    touchPoint = pointOf(touch);
    logTouchPoint(touchPoint);
}

void Level_screen::backKeyReleased() {
    Touch_Disable();
    leave(route::kSelectionBack);
}

void Level_screen::pressBackButton() {
    Touch_Disable();
    demoClass::ZORVPromotion_HideMoreButton();
    audio().playEffect("Other button.mp3");
    backButton->run(sequence(scaleTo(0.2f, layout(0.9f, 0.75f)), scaleTo(0.2f, layout(1, 0.85f))));
    leave(route::kSelectionBack);
}

void Level_screen::choose(std::size_t entry, Sprite* pressed) {
    // A mirrored board keeps its negative x throughout the press, going to -0.95 and back to -1
    // times the layout factor. A positive scale would turn its text backwards.
    const Vec2 scale = pressed == entryBoards[entry] ? facing(kEntries[entry]) : kFactors;
    pressed->run(sequence(scaleTo(0.1f, scale * 0.95f), scaleTo(0.1f, scale)));
    Touch_Disable();
    demoClass::ZORVPromotion_HideMoreButton();
    if (const auto bursts = lvl_particle.lock()) {
        // The burst appears at the picture even when the board was pressed.
        bursts->ResetParticle(false, entryPictures[entry]->position(), 0.1f);
    }
    leave(kEntries[entry].route);
}

} // namespace velvetine
