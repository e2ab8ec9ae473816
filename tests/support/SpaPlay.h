#pragma once

#include "spa/SpaToolSlot.h"
#include "tests/support/GameTest.h"

#include <span>

namespace velvetine {

/// A spa tool as a child sees it.
struct SpaTool {
    const char* onPanel;
    const char* inHand;
    Vec2 tip; ///< Where its working end is drawn, from the lower left of the picture as shown.
};

namespace spa_tool {
inline constexpr SpaTool kRedBrush{"SV_redbrush.png", "SV_redbrush.png", {16, 125}};
inline constexpr SpaTool kYellowBrush{"SV_yellowbrush.png", "SV_yellowbrush.png", {119, 154}};
inline constexpr SpaTool kShower{"SV_shower.png", "SV_moving_shower.png", {66, 228}};
inline constexpr SpaTool kTowel{"SV_towel.png", "SV_Towel-use.png", {95, 125}};
inline constexpr SpaTool kLeftSlice{"SV_Cucumberon-plate.png", "SV_Cucumberuse.png", {70, 67}};
inline constexpr SpaTool kRightSlice{"SV_Cucumberon-plateR.png", "SV_Cucumberuse.png", {70, 67}};
inline constexpr SpaTool kPin{"SV_pimple_pin_s.png", "SV_moving_pimple_remover.png", {40, 208}};
inline constexpr SpaTool kDotRemover{
    "SV_pimple_dot_remover.png", "SV_moving_pimple_dot_remover.png", {30, 208}};
inline constexpr SpaTool kTweezers{"SV_tweezers_s.png", "SV_tweezers_u11.png", {12, 66}};
inline constexpr SpaTool kLeftPatch{"SV_leftEyeCreamonplate.png", "SV_leftEyeCream.png", {55, 25}};
inline constexpr SpaTool kRightPatch{
    "SV_rightEyeCreamonplate.png", "SV_rightEyeCream.png", {55, 25}};
inline constexpr SpaTool kNoseStrip{"SV_noseMask.png", "SV_nosepanel-mask.png", {65, 24}};
inline constexpr SpaTool kSpray{"SV_spray_bottle.png", "SV_spray_MASK1.png", {115, 196}};
inline constexpr SpaTool kSteamer{"SV_PanelStemer.png", "SV_Stemer.png", {100, 100}};
inline constexpr SpaTool kGlowSponge{"SV_glow_sponge.png", "SV_glow_sponge.png", {92, 90}};
inline constexpr SpaTool kShineSponge{"SV_shinerSponge.png", "SV_shinerSponge.png", {92, 140}};
} // namespace spa_tool

/// Plays the spa with one real finger, by aiming each tool's drawn tip at what is on the screen.
/// It starts on the first page, once the spa takes input. Points are in the spa layer's space.
class SpaPlay {
public:
    static constexpr Vec2 kLeftEye{298, 620};
    static constexpr Vec2 kRightEye{462, 620};
    static constexpr Vec2 kNose{380, 577};
    /// From here a shower rains on the face.
    static constexpr Vec2 kShowerSpot{520, 780};

    explicit SpaPlay(Session& game) : game_(game) {}

    /// Finishes all sixteen treatments, page by page in this order.
    void finishAll(std::span<const int> pages = kSpaPages);
    void finishPage(int page);
    void turnTo(int page);

    // Whole steps, each ending with the finger up and input on.
    void paint(const SpaTool& brush);
    void rinse();
    /// Touches each sprite whose picture's name starts like one of these with the tool's tip.
    void touchEach(const SpaTool& tool, std::initializer_list<std::string_view> pictures);
    void place(const SpaTool& tool, Vec2 target);
    void rub(const SpaTool& tool, Vec2 around);

    // Single gestures. The moving ones stop early if the spa takes the tool out of the hand.
    void grab(const SpaTool& tool);
    void aim(Vec2 target);
    void scribble(Vec2 around, int moves);
    /// Lifts the finger and waits for input to come back.
    void lift();

private:
    bool isHolding() const;
    void moveFinger(Vec2 to);

    Session& game_;
    std::size_t pageIndex_ = 0;
    Vec2 finger_;
    Vec2 tipFromFinger_;
};

} // namespace velvetine
