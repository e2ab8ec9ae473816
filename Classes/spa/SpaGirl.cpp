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
constexpr int kSkin = 2;
constexpr int kFeatures = 3;
constexpr int kDew = 4;
constexpr int kBlemishes = 5;

constexpr std::array<Vec2, SpaGirl::kPimples> kPimplePlaces{{{322, 761},
                                                             {463, 745},
                                                             {264, 604},
                                                             {282, 528},
                                                             {472, 557},
                                                             {348, 468},
                                                             {430, 480},
                                                             {389, 747}}};

struct StrayHair {
    const char* picture;
    Vec2 at;
};
constexpr std::array<StrayHair, SpaGirl::kStrayHairs> kHairs{{
    {"SV_LetftEyebrow1.png", {324, 701}},
    {"SV_LetftEyebrow2.png", {276, 716}},
    {"SV_LetftEyebrow3.png", {260, 701}},
    {"SV_LetftEyebrow4.png", {314, 691}},
    {"SV_RightEyebrow1.png", {433, 702}},
    {"SV_RightEyebrow2.png", {483, 711}},
    {"SV_RightEyebrow3.png", {507, 695}},
    {"SV_RightEyebrow4.png", {441, 692}},
}};

/// A piece of her that lies above the painting, so outside the character layer, and is squeezed to
/// match.
Sprite* addOverlay(Node& screen, const char* picture, Vec2 at, int z) {
    Sprite* overlay = createSprite(&screen, picture, at, z);
    overlay->setScaleY(kSqueeze);
    return overlay;
}

} // namespace

SpaGirl::SpaGirl(Node& screen)
    : characterLayer(screen.add(Layer::create(), spa_depth::kCharacter)) {
    characterLayer->setScaleY(kSqueeze);
    Create_character();
    addBlemishes();

    openEyes = addOverlay(screen, "SV_Eyelesh.png", {380, 629}, spa_depth::kOpenEyes);
    closedEyes = addOverlay(screen, "SV_Eye_EB.png", {382, 629}, spa_depth::kClosedEyes);
    addOverlay(screen, "SV_hair_towel.png", {380, 716}, spa_depth::kDropsAndHairTowel);
    blueMask = addOverlay(screen, "SV_bluemask.png", kFaceCentre, spa_depth::kMasks);
    yellowMask = addOverlay(screen, "SV_yellowmask.png", kFaceCentre, spa_depth::kMasks);
    blueMask->setVisible(false);
    yellowMask->setVisible(false);
    EyeOpen();
}

void SpaGirl::Create_character() {
    createSprite(characterLayer, "SV_Body-&-face.png", {387, 457}, kSkin);
    createSprite(characterLayer, "SV_Eyeback.png", {381, 650}, kBehindFace)->setScaleY(1.2f);
    createSprite(characterLayer, "SV_eyeballleft.png", {380, 649}, kBehindFace)->setScaleY(1.05f);
    createSprite(characterLayer, "SV_Lips.png", {381, 516}, kFeatures);
    createSprite(characterLayer, "SV_eyebrow.png", {378, 696}, kFeatures);
    sprayMask = createSprite(characterLayer, "SV_spray_Mask.png", {378, 615}, kDew);
    sprayMask->setOpacity(0);
}

void SpaGirl::addBlemishes() {
    dirtLayer = createSprite(characterLayer, "SV_dirty-mask.png", {375, 621}, kBlemishes);
    faceSpots = createSprite(characterLayer, "SV_face_dot.png", {380, 594}, kBlemishes);
    // All the marks and then all the pimples, so that each kind is drawn as one batch.
    for (std::size_t i = 0; i < kPimples; ++i) {
        pimpleMark[i] =
            createSprite(characterLayer, "SV_pimple_dot.png", kPimplePlaces[i], kBlemishes);
    }
    for (std::size_t i = 0; i < kPimples; ++i) {
        pimple[i] = createSprite(characterLayer, "SV_pimple.png", kPimplePlaces[i], kBlemishes);
    }
    darkCircles = createSprite(characterLayer, "SV_eye_blackag.png", {380, 625}, kSkin);
    blackheads = createSprite(characterLayer, "nose-dot.png", {382, 593}, kBlemishes);

    std::vector<std::string> hairPictures;
    std::ranges::transform(kHairs, std::back_inserter(hairPictures), &StrayHair::picture);
    textures().loadTogether(hairPictures);
    for (std::size_t i = 0; i < kStrayHairs; ++i) {
        eyebrowHair[i] = createSprite(characterLayer, kHairs[i].picture, kHairs[i].at, kBlemishes);
    }
}

void SpaGirl::EyeClose() {
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    openEyes->setVisible(false);
    closedEyes->setVisible(true);
}

void SpaGirl::EyeOpen() {
    openEyes->stopAllActions();
    closedEyes->stopAllActions();
    openEyes->setVisible(true);
    closedEyes->setVisible(false);
    eyeBlink();
}

void SpaGirl::eyeBlink() {
    openEyes->run(forever(wait(kSecondsBetweenBlinks), hide(), wait(kBlinkSeconds), show()));
    closedEyes->run(forever(wait(kSecondsBetweenBlinks), show(), wait(kBlinkSeconds), hide()));
}

} // namespace velvetine
