/*
 * Keeps a fixed set of drops that trickle in endless loops, whether or not they can be seen.
 * Showing, wiping and hiding change only each drop's state and its sprite, while the carrier above
 * it goes on moving. A wiped drop stays away until Hide_Water_Drops() makes it ready for another
 * shower.
 */
#include "spa/treatments/WaterDrops.h"

#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {

namespace {

constexpr Vec2 kPlaces[] = {
    layout(291, 747), layout(356, 756), layout(430, 743), layout(347, 721), layout(394, 710),
    layout(377, 652), layout(393, 625), layout(377, 592), layout(323, 558), layout(496, 574),
    layout(434, 560), layout(475, 536), layout(293, 509), layout(266, 561), layout(381, 463),
    layout(298, 579), layout(515, 598), layout(467, 507),
};
constexpr float kTrickle = 8 * POSY;

} // namespace

WaterDrops::WaterDrops(Node& screen) {
    for (const Vec2 at : kPlaces) {
        Node* carrier = screen.add(std::make_shared<Node>(), spa_depth::kDropsAndHairTowel);
        // The random wait is drawn once per drop, so each keeps its own rhythm. The first lap
        // starts at 0; later ones start at +kTrickle and so run twice as far.
        carrier->run(forever(wait(0.5f + randomSource().fraction()), moveTo(2.0f, {0, -kTrickle}),
                             hide(), wait(0.2f), show(), place({0, kTrickle})));
        Sprite* sprite = createSprite(carrier, "phase4_Water_Drop_animation.png", at, 0);
        sprite->setScale(layout(1, 1));
        waterDrop.push_back({carrier, sprite});
    }
    Hide_Water_Drops();
}

void WaterDrops::Show_Water_Drops() {
    for (Drop& drop : waterDrop) {
        // Drops already shown are passed over, so repeated calls do not restart their fade.
        if (drop.state == State::Hidden) {
            drop.state = State::Shown;
            drop.sprite->setVisible(true);
            drop.sprite->run(fadeIn(1.0f));
        }
    }
}

void WaterDrops::wipe(const Rect& towel) {
    for (Drop& drop : waterDrop) {
        // The sprite's box is in its carrier's space, and the carrier moves, so the box is brought
        // into the screen's space before it is compared with the towel.
        const Rect box = drop.carrier->transform().bounds(drop.sprite->boundingBox());
        if (drop.state == State::Shown && box.intersects(towel)) {
            remove(drop, State::Wiped);
        }
    }
}

bool WaterDrops::areAllWiped() const {
    const auto towelCount = std::ranges::count(waterDrop, State::Wiped, &Drop::state);
    return towelCount == std::ssize(waterDrop);
}

void WaterDrops::Hide_Water_Drops() {
    for (Drop& drop : waterDrop) {
        remove(drop, State::Hidden);
    }
}

void WaterDrops::remove(Drop& drop, State state) {
    drop.state = state;
    // A fade-in still running would raise the opacity again after it is set to 0.
    drop.sprite->stopAllActions();
    drop.sprite->setOpacity(0);
    drop.sprite->setVisible(false);
}

} // namespace velvetine
