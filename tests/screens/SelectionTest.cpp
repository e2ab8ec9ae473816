/*
 * Checks the screen where the player picks an activity, through its pictures, its labelled boards
 * and the way back to the title. The fixture opens the screen at once, and visit() opens it again
 * after a test has left it. Boards share one picture, so they are told apart by the text of the
 * label that each carries as its first child.
 */
#include "engine/controls/Label.h"
#include "tests/support/GameTest.h"

#include <set>

namespace velvetine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SelectionTest : public GameTest {
protected:
    SelectionTest() { visit(); }

    void visit() {
        game->open(ScreenId::Selection);
        game->wait(0.1);
    }

    // The cast to a reference throws if the first child is no label, so a changed board fails the
    // test at once instead of reading a wrong object.
    static const Label& labelOn(const SpriteView& board) {
        return dynamic_cast<const Label&>(*board.sprite->children().at(0));
    }

    SpriteView boardSaying(std::string_view text) {
        for (const SpriteView& board : spritesOf(*game, "Lvl_board.png")) {
            if (labelOn(board).text() == text) {
                return board;
            }
        }
        throw std::runtime_error("no board says " + std::string(text));
    }
};

struct Entry {
    const char* picture;
    const char* text;
    ScreenId activity;
};

constexpr Entry kEntries[] = {
    {"LevelImage_1.png", "Hair Salon", ScreenId::HairSalon},
    {"LevelImage_2.png", "Spa", ScreenId::Spa},
    {"LevelImage_3.png", "Makeup", ScreenId::Makeup},
    {"LevelImage_4.png", "Dressup", ScreenId::DressUp},
    {"LevelImage_5.png", "Photoshoot", ScreenId::PhotoShoot},
};

TEST_F(SelectionTest, EachPictureAndEachBoardLeadsToItsActivity) {
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.text);
        tapOn(*game, entry.picture);
        EXPECT_EQ(currentScreen(), entry.activity);
        // The fade to an activity takes about 1.5 seconds, so this lets it finish before the
        // screen is opened again.
        game->wait(1.6);
        visit();

        const SpriteView board = boardSaying(entry.text);
        game->events().clear();
        game->tap(board.at);
        EXPECT_EQ(currentScreen(), entry.activity);
        // The checks below read the board of the screen being left, so they must come early in the
        // fade. This 0.3 and the 1.3 after them make up the same 1.6 seconds as above.
        game->wait(0.3);
        EXPECT_EQ(timesPlayed(*game, "particle 1.mp3"), 1);
        EXPECT_FLOAT_EQ(board.sprite->scale().y, 1);
        EXPECT_GT(labelOn(board).worldTransform().xAxis.x, 0) << "the pulse turned it over";
        game->wait(1.3);
        visit();
    }
}

TEST_F(SelectionTest, LabelsFitTheirBoardsAndReadLeftToRight) {
    for (const Entry& entry : kEntries) {
        const Label& label = labelOn(boardSaying(entry.text));
        EXPECT_GT(label.worldTransform().xAxis.x, 0) << entry.text;
        EXPECT_LE(label.size().x, 61) << entry.text;
        EXPECT_GE(label.fontSize(), 12) << entry.text;
    }
    // "Spa" is short enough to stay at 15, while longer texts may shrink, though not below 12.
    EXPECT_EQ(labelOn(boardSaying("Spa")).fontSize(), 15) << "a fit never enlarges";
}

TEST_F(SelectionTest, TheButtonAndTheKeyLeadBackAndEachVisitAsksForOneAd) {
    game->tap({384, 20});
    game->wait(20);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_THAT(namesOf(*game, Event::Kind::Music), ElementsAre("level screen.mp3"));
    EXPECT_EQ(timesRequested(*game, "showInterstitialAd"), 1);

    game->back();
    EXPECT_EQ(currentScreen(), ScreenId::Title);
    // The events have not been cleared since the test began, so this also shows that the tap on
    // the empty spot was silent. The count of ads below goes on from 1 to 2 for the same reason.
    EXPECT_THAT(soundsPlayed(*game), IsEmpty());
    game->wait(1.6);

    visit();
    EXPECT_EQ(timesRequested(*game, "showInterstitialAd"), 2);
    game->events().clear();
    tapOn(*game, "Setting_previous.png");
    EXPECT_EQ(currentScreen(), ScreenId::Title);
    EXPECT_THAT(soundsPlayed(*game), ElementsAre("Other button.mp3"));
}

TEST_F(SelectionTest, NoEntryTakesATapUnderTheFadeInFromTheTitle) {
    game->wait(0.9);
    game->back();
    game->wait(3.7);
    game->tap({185, 610}); // Play, a moment before the title would have switched input on.
    // The title has now been up for 4.2 seconds, past the four at which it switches input on,
    // while the fade that Play began still runs. If the title's timer still acted, the next tap
    // would open the salon.
    game->wait(0.5);
    game->tap({649, 210}); // The hair salon's entry, under the mask.
    game->wait(2);
    EXPECT_EQ(currentScreen(), ScreenId::Selection);
    EXPECT_TRUE(input().isEnabled());
}

TEST_F(SelectionTest, TwoFingersOnTwoEntriesOpenOneActivity) {
    game->events().clear();
    game->engine().touch(TouchPhase::Began, {0, spriteOf(*game, "LevelImage_2.png").at});
    game->engine().touch(TouchPhase::Began, {1, spriteOf(*game, "LevelImage_1.png").at});
    game->wait(4);
    EXPECT_EQ(currentScreen(), ScreenId::Spa);
    EXPECT_EQ(timesRequested(*game, "sendScreen"), 1);
}

TEST_F(SelectionTest, FourOfTheFiveTreesSwayOneAtATime) {
    const auto trees = spritesOf(*game, "Level_tree2.png");
    std::set<std::size_t> swayed;
    // The 400 looks cover 160 seconds. A tree counts as leaning above 0.01, and the set keeps
    // indices in order, so the last check also proves that the fifth tree, index 4, was not seen
    // to sway.
    for (int look = 0; look < 400; ++look) {
        game->wait(0.4);
        int leaning = 0;
        for (std::size_t tree = 0; tree < trees.size(); ++tree) {
            if (std::abs(trees[tree].sprite->rotation()) > 0.01f) {
                swayed.insert(tree);
                ++leaning;
            }
        }
        ASSERT_LE(leaning, 1);
    }
    EXPECT_THAT(swayed, ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace velvetine
