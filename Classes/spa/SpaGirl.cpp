/*
 * Assembles the girl from sprites and runs her blinking. Skin, features and blemishes go on a
 * layer that is squeezed as a whole, while eyes, hair towel and face masks go straight on the
 * screen, at depths of their own, and are squeezed one by one. Creation ends by opening her eyes,
 * which needs both eye sprites to exist. The members are plain pointers and do not own the
 * sprites.
 */
#include "spa/SpaGirl.h"

#include "engine/render/TextureCache.h"
#include "spa/SpaDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {

namespace {

constexpr float kSqueeze = 0.8f;
constexpr float kSecondsBetweenBlinks = 8;
constexpr float kBlinkSeconds = 0.3f;

// On the character layer.
constexpr int kBehindFace = 0;
// Drawn over the eyeballs at kBehindFace. The dark circles share this depth and are added after
// the skin.
constexpr int kSkin = 2;
constexpr int kFeatures = 3;
constexpr int kDew = 4;
constexpr int kBlemishes = 5;

// In the layer's own space, before the squeeze. Entry i serves both pimple[i] and pimpleMark[i],
// so the two stay on one spot.
constexpr std::array<Vec2, SpaGirl::kPimples> kPimplePlaces{
    layout(322, 761), layout(463, 745), layout(264, 604), layout(282, 528),
    layout(472, 557), layout(348, 468), layout(430, 480), layout(389, 747),
};

struct StrayHair {
    const char* picture;
    Vec2 at;
};
// Needs a full row for each of the kStrayHairs: a missing one would still compile, with a null
// picture that cannot become a std::string below.
constexpr std::array<StrayHair, SpaGirl::kStrayHairs> kHairs{{
    {"SV_LetftEyebrow1.png", layout(324, 701)},
    {"SV_LetftEyebrow2.png", layout(276, 716)},
    {"SV_LetftEyebrow3.png", layout(260, 701)},
    {"SV_LetftEyebrow4.png", layout(314, 691)},
    {"SV_RightEyebrow1.png", layout(433, 702)},
    {"SV_RightEyebrow2.png", layout(483, 711)},
    {"SV_RightEyebrow3.png", layout(507, 695)},
    {"SV_RightEyebrow4.png", layout(441, 692)},
}};

/// A piece of her that lies above the painting, so outside the character layer, and is squeezed to
/// match.
Sprite* addOverlay(Node& screen, const char* picture, Vec2 at, int z) {
    Sprite* overlay = createSprite(&screen, picture, at, z);
    // The layer does not squeeze these, so the 0.8 is multiplied in here; the place is used as it
    // is given.
    overlay->setScaleY(kSqueeze * POSY);
    return overlay;
}

} // namespace

void SpaGirl::Create_character(Node& screen) {
    characterLayer = screen.add(Layer::create(), spa_depth::kCharacter);
    characterLayer->setScaleY(kSqueeze);
    addFace();
    addBlemishes();

    openEyes = addOverlay(screen, "SV_Eyelesh.png", {380, 629}, spa_depth::kOpenEyes);
    closedEyes = addOverlay(screen, "SV_Eye_EB.png", {382, 629}, spa_depth::kClosedEyes);
    addOverlay(screen, "SV_hair_towel.png", layout(380, 716), spa_depth::kDropsAndHairTowel);
    faceMask = {addOverlay(screen, "SV_bluemask.png", kFaceCentre, spa_depth::kMasks),
                addOverlay(screen, "SV_yellowmask.png", kFaceCentre, spa_depth::kMasks)};
    for (Sprite* mask : faceMask) {
        // Hidden by visibility and not by scale, since faceBox() reads the first mask's box even
        // while no mask shows.
        mask->setVisible(false);
    }
    EyeOpen();
}

void SpaGirl::addFace() {
    createSprite(characterLayer, "SV_Body-&-face.png", layout(387, 457), kSkin)->setScale(POSAVG);
    createSprite(characterLayer, "SV_Eyeback.png", layout(381, 650), kBehindFace)
        ->setScaleY(1.2f * POSY);
    createSprite(characterLayer, "SV_eyeballleft.png", layout(380, 649), kBehindFace)
        ->setScaleY(1.05f * POSY);
    createSprite(characterLayer, "SV_Lips.png", layout(381, 516), kFeatures)->setScale(POSAVG);
    createSprite(characterLayer, "SV_eyebrow.png", layout(378, 696), kFeatures)->setScale(POSAVG);
    sprayMask = createSprite(characterLayer, "SV_spray_Mask.png", layout(378, 615), kDew);
    sprayMask->setScale(POSAVG);
    sprayMask->setOpacity(0);
}

void SpaGirl::addBlemishes() {
    dirtLayer = createSprite(characterLayer, "SV_dirty-mask.png", layout(375, 621), kBlemishes);
    faceSpots = createSprite(characterLayer, "SV_face_dot.png", layout(380, 594), kBlemishes);
    // All the marks and then all the pimples, so that each kind is drawn as one batch.
    for (std::size_t i = 0; i < kPimples; ++i) {
        pimpleMark[i] =
            createSprite(characterLayer, "SV_pimple_dot.png", kPimplePlaces[i], kBlemishes);
    }
    for (std::size_t i = 0; i < kPimples; ++i) {
        pimple[i] = createSprite(characterLayer, "SV_pimple.png", kPimplePlaces[i], kBlemishes);
    }
    darkCircles = createSprite(characterLayer, "SV_eye_blackag.png", layout(380, 625), kSkin);
    blackheads = createSprite(characterLayer, "nose-dot.png", layout(382, 593), kBlemishes);

    std::vector<std::string> hairPictures;
    std::ranges::transform(kHairs, std::back_inserter(hairPictures), &StrayHair::picture);
    textures().loadTogether(hairPictures);
    for (std::size_t i = 0; i < kStrayHairs; ++i) {
        eyebrowHair[i] = createSprite(characterLayer, kHairs[i].picture, kHairs[i].at, kBlemishes);
    }
}

void SpaGirl::EyeClose() {
    // Ends the blink loops first; otherwise a pending show() would open the eyes again within
    // seconds.
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    openEyes->setVisible(false);
    closedEyes->setVisible(true);
}

void SpaGirl::EyeOpen() {
    // Clears any old loops, so that a second call does not stack another blink on the first.
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    openEyes->setVisible(true);
    closedEyes->setVisible(false);
    eyeBlink();
}

// The loops have equal waits and opposite steps, so one picture shows at a time: open for 8
// seconds, closed from 8 to 8.3, then open again. They must start together to stay in step.
void SpaGirl::eyeBlink() {
    openEyes->run(forever(wait(kSecondsBetweenBlinks), hide(), wait(kBlinkSeconds), show()));
    closedEyes->run(forever(wait(kSecondsBetweenBlinks), show(), wait(kBlinkSeconds), hide()));
}

} // namespace velvetine
