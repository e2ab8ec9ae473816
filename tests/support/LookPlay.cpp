/*
 * Plays the makeup and dress-up screens as a finger would, and offers checks of what is heard and
 * shown there. Choosing an item opens its category, pages to the thumbnail and taps it; a tap or
 * page turn ends in waitForInput(), so the next step finds input on. Finding a picture rests on
 * pageTo(), which tries the arrows in both directions. The free functions at the end record the
 * events of one action or measure the sprites on screen.
 */
#include "tests/support/LookPlay.h"

#include "engine/input/Input.h"

#include <algorithm>
#include <regex>

namespace velvetine {

void LookPlay::finishMakeup() {
    waitForInput();
    for (const LookCategory& category : makeup_category::kAll) {
        // Item 2, unless it is already worn; then item 1, so that the look changes.
        choose(category, shows(game_, category.closeUp.of(2)) ? 1 : 2);
    }
}

void LookPlay::finishDressUp() {
    waitForInput();
    for (const LookCategory& category : dressup_category::kAll) {
        choose(category, shows(game_, category.dressed.of(1)) ? 2 : 1);
    }
}

void LookPlay::open(const LookCategory& category) {
    showButton(category);
    tap(category.button);
}

void LookPlay::showButton(const LookCategory& category) {
    pageTo(category.button, currentScreen() == ScreenId::Makeup
                                ? Arrows{"PrevBtn.png", "nextBtn.png", true}
                                : Arrows{"RightUp.png", "RightDown.png", true});
}

void LookPlay::turnTo(const LookCategory& category, int item) {
    pageTo(category.thumbs.of(item), {"RightUp.png", "RightDown.png", false});
}

void LookPlay::choose(const LookCategory& category, int item) {
    open(category);
    turnTo(category, item);
    tap(category.thumbs.of(item));
}

Vec2 LookPlay::onSlider(float share) const {
    const Rect track = spriteOf(game_, kSliderTrack).box;
    // From a top of 800 to a bottom of 400, a share of 0.25 gives 700.
    return {track.centre().x, std::lerp(track.top(), track.bottom(), share)};
}

void LookPlay::tint(float share) {
    game_.drag(spriteOf(game_, kSliderThumb).at, onSlider(share));
}

void LookPlay::tap(std::string_view picture) {
    tapOn(game_, picture);
    waitForInput();
}

void LookPlay::waitForInput() {
    constexpr int kPatienceFrames = 600;
    // Input must be on and the fade over. Both are tested before the first step, so a ready screen
    // costs no frame.
    for (int frame = 0; !input().isEnabled() || isFading(); ++frame) {
        if (frame == kPatienceFrames) {
            throw std::runtime_error("input never came back");
        }
        game_.step();
    }
}

void LookPlay::pageTo(const std::string& picture, const Arrows& arrows) {
    constexpr int kMostPages = 5;
    // Goes forward until the picture shows or the arrow gives out, then back, which finds pages
    // before the starting one. If neither way shows it, this returns quietly, and a tap on a
    // picture that is not on screen then throws.
    for (const char* arrow : {arrows.forward, arrows.back}) {
        for (int turns = 0; turns < kMostPages && !shows(game_, picture); ++turns) {
            if (!turnPage(arrow, arrows.leftmost)) {
                break;
            }
        }
    }
}

bool LookPlay::turnPage(const char* arrow, bool leftmost) {
    auto views = spritesOf(game_, arrow);
    std::ranges::sort(views, {}, [](const SpriteView& view) { return view.at.x; });
    // With no such arrow on screen at() throws in either case, since size() - 1 wraps round.
    const SpriteView& view = views.at(leftmost ? 0 : views.size() - 1);
    // An arrow that is not fully opaque is taken as the end of the pages that way.
    if (view.opacity != kOpaque) {
        return false;
    }
    game_.tap(view.at);
    waitForInput();
    return true;
}

std::vector<std::string> transcriptOf(Session& game, const std::function<void()>& deed) {
    game.events().clear();
    deed();
    std::vector<std::string> names;
    for (const Event& event : game.events()) {
        if (event.kind != Event::Kind::SoundStopped) {
            names.push_back(event.name);
        }
    }
    return names;
}

std::vector<std::string> transcriptOfPress(Session& game, std::string_view picture) {
    auto names = transcriptOf(game, [&] { game.down(spriteOf(game, picture).at); });
    std::erase(names, "hideMore");
    // Comes after the names are taken, so that the cancel leaves no trace in them.
    game.cancel();
    LookPlay(game).waitForInput();
    return names;
}

bool wobbles(Session& game, std::string_view picture) {
    // Both start at 0, so a sprite that leans to one side only does not pass.
    float least = 0;
    float most = 0;
    for (int i = 0; i < 10; ++i) {
        game.wait(0.1);
        least = std::min(least, spriteOf(game, picture).rotation);
        most = std::max(most, spriteOf(game, picture).rotation);
    }
    return least < 0 && most > 0;
}

std::vector<std::string> awkwardTargets(const Session& game) {
    constexpr float kSmallestSide = 44;
    // The bar's last thumbnail is a blank.
    static const std::regex kTarget(
        "(?!DownPnlThum9).*(Thum|thumb|Button|Btn|Right|Setting_|btn).*");
    auto targets = game.sprites();
    std::erase_if(targets, [](const SpriteView& view) {
        return view.rotation != 0 || !std::regex_match(view.picture, kTarget);
    });

    std::vector<std::string> faults;
    for (auto a = targets.begin(); a != targets.end(); ++a) {
        if (std::min(a->box.size.x, a->box.size.y) < kSmallestSide) {
            faults.push_back(a->picture + " is too small");
        }
        // Stopping at a compares each pair once and nothing with itself.
        for (auto b = targets.begin(); b != a; ++b) {
            if (a->box.intersects(b->box)) {
                faults.push_back(a->picture + " overlaps " + b->picture);
            }
        }
    }
    return faults;
}

} // namespace velvetine
