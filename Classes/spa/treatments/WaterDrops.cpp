#include "spa/treatments/WaterDrops.h"

#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {

namespace {

constexpr Vec2 kPlaces[] = {
    {291, 747}, {356, 756}, {430, 743}, {347, 721}, {394, 710}, {377, 652},
    {393, 625}, {377, 592}, {323, 558}, {496, 574}, {434, 560}, {475, 536},
    {293, 509}, {266, 561}, {381, 463}, {298, 579}, {515, 598}, {467, 507},
};
constexpr float kTrickle = 8;

} // namespace

WaterDrops::WaterDrops(Node& screen) {
    for (const Vec2 at : kPlaces) {
        Node* carrier = screen.add(std::make_shared<Node>(), spa_depth::kDropsAndHairTowel);
        carrier->run(forever(wait(0.5f + randomSource().fraction()), moveTo(2.0f, {0, -kTrickle}),
                             hide(), wait(0.2f), show(), place({0, kTrickle})));
        waterDrop.push_back(
            {carrier, createSprite(carrier, "phase4_Water_Drop_animation.png", at, 0)});
    }
    Hide_Water_Drops();
}

void WaterDrops::Show_Water_Drops() {
    for (Drop& drop : waterDrop) {
        if (drop.state == State::Hidden) {
            drop.state = State::Shown;
            drop.sprite->setVisible(true);
            drop.sprite->run(fadeIn(1.0f));
        }
    }
}

void WaterDrops::wipe(const Rect& towel) {
    for (Drop& drop : waterDrop) {
        const Rect box = drop.carrier->transform().bounds(drop.sprite->boundingBox());
        if (drop.state == State::Shown && box.intersects(towel)) {
            remove(drop, State::Wiped);
        }
    }
}

bool WaterDrops::areAllWiped() const {
    return std::ranges::all_of(waterDrop,
                               [](const Drop& drop) { return drop.state == State::Wiped; });
}

void WaterDrops::Hide_Water_Drops() {
    for (Drop& drop : waterDrop) {
        remove(drop, State::Hidden);
    }
}

void WaterDrops::remove(Drop& drop, State state) {
    drop.state = state;
    drop.sprite->stopAllActions();
    drop.sprite->setOpacity(0);
    drop.sprite->setVisible(false);
}

} // namespace velvetine
