/*
 * Gives the spa's tests a fixture that begins with the spa open and no events recorded, and short
 * forms of the screen and event queries bound to its own game.
 */
#pragma once

#include "spa/Spa_View.h"
#include "tests/support/SpaPlay.h"

namespace velvetine {

/// Starts in the spa, after its opening.
class SpaTest : public GameTest {
protected:
    SpaTest() {
        game->open(ScreenId::Spa);
        game->wait(1.5);
        game->events().clear();
    }

    static bool reached(SpaGoal goal) { return screenAs<Spa_View>().progress().has(goal); }
    bool shows(std::string_view picture) const { return velvetine::shows(*game, picture); }
    std::size_t count(std::string_view picture) const { return spritesOf(*game, picture).size(); }
    int played(std::string_view sound) const { return timesPlayed(*game, sound); }

    // Made before the constructor's body runs, on the game that the base class has launched.
    SpaPlay play{*game};
};

} // namespace velvetine
