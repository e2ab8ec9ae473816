#pragma once

#include "app/Prelude.h"

#include <array>

namespace velvetine {

/// The girl: her face, all that the treatments take off it or put on it, and her eyes.
class SpaGirl {
public:
    static constexpr std::size_t kPimples = 8;
    static constexpr std::size_t kStrayHairs = 8;
    /// The centre of faceBox().
    static constexpr Vec2 kFaceCentre{379, 597};

    explicit SpaGirl(Node& screen) { Create_character(screen); }

    /// They stay closed until EyeOpen().
    void EyeClose();
    /// She then blinks now and again.
    void EyeOpen();

    /// What the tools take for her face, in the screen's space.
    Rect faceBox() const { return faceMask.front()->boundingBox(); }

    /// Squeezed to 0.8 of its height, so its children's places are not the screen's.
    Layer* characterLayer = nullptr;

    // On the character layer.
    Sprite* dirtLayer = nullptr;
    Sprite* faceSpots = nullptr;
    Sprite* darkCircles = nullptr;
    Sprite* blackheads = nullptr;
    Sprite* sprayMask = nullptr;
    std::array<Sprite*, kPimples> pimple{};
    std::array<Sprite*, kPimples> pimpleMark{}; ///< One under each pimple.
    std::array<Sprite*, kStrayHairs> eyebrowHair{};

    // On the screen's own layer.
    std::array<Sprite*, 2> faceMask{}; ///< The blue one and the yellow one.

private:
    void Create_character(Node& screen);
    void addFace();
    void addBlemishes();
    void eyeBlink();

    Sprite* openEyes = nullptr;
    Sprite* closedEyes = nullptr;
};

} // namespace velvetine
