/*
 * Builds her face from a table of parts and changes its look by swapping their pictures. A
 * repeating timer picks a blink or a brief expression, which wears off back to the resting
 * pictures. Blowing takes over lashes, lips and brows until it is stopped, and its flag holds the
 * timer's fidgets off meanwhile.
 */
#include "hair_salon/SalonFace.h"

#include "hair_salon/HairSalonViewConfig.h"
#include "hair_salon/SalonDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {

using enum FacePart;

namespace {

constexpr float kFidgetSeconds = 3;
/// Each expression comes once in this many fidgets; the rest are blinks.
constexpr int kExpressionOdds = 10;
constexpr float kBlinkFrame = 0.15f;
constexpr const char* kClosedEyes = "HV_eyeclose.png";

constexpr const char* restingPicture(FacePart part) {
    // The part's value is the row index, so the table must keep the order of the enum.
    return kFaceParts[static_cast<std::size_t>(part)].picture;
}

} // namespace

std::vector<std::string> SalonFace::pictures() {
    std::vector<std::string> names(kFaceParts.size());
    std::ranges::transform(kFaceParts, names.begin(), &FacePartRow::picture);
    return names;
}

SalonFace::SalonFace(Node& salon) : salon_(salon) {
    Layer* face = salon.add(Layer::create(), SalonDepth::kFace);
    for (std::size_t i = 0; i < kFaceParts.size(); ++i) {
        parts_[i] = createSprite(face, kFaceParts[i].picture,
                                 HairSalonViewConfig::PositionOfObject(kFaceParts[i].layoutKey));
    }
    salon.timers().every(kFidgetSeconds, {this, &SalonFace::Random_Animation});
}

void SalonFace::Random_Animation() {
    if (blowFaceShown) {
        return;
    }
    // Of the ten draws three are expressions and seven blink, so at one fidget every 3 seconds a
    // given expression comes about every 30.
    switch (randomSource().below(kExpressionOdds)) {
    case 0: return Happy_Animation();
    case 1: return Angry_Animation();
    case 2: return Sad_Animation();
    default: return EyeAnimation();
    }
}

void SalonFace::express(const char* eyebrow, const char* lips) {
    part(Eyebrow).setPicture(eyebrow);
    part(Lips).setPicture(lips);
    // Runs on the salon's node rather than on a part, so stopping a part's actions does not cancel
    // it.
    salon_.run(sequence(wait(1.0f), call([this] { Normal_Animation(); })));
}

void SalonFace::Normal_Animation() {
    relax(Eyebrow);
    relax(Lips);
}

void SalonFace::relax(FacePart facePart) {
    part(facePart).setPicture(restingPicture(facePart));
}

void SalonFace::EyeAnimation() {
    // The lashes are away from 0.15 to 0.3 seconds, just while the lid shows its closed frame.
    part(Eyelash).run(sequence(wait(kBlinkFrame), hide(), wait(kBlinkFrame), show()));
    part(Eyelid).run(
        animate({restingPicture(Eyelid), kClosedEyes, restingPicture(Eyelid)}, kBlinkFrame));
}

void SalonFace::keepEyesShut() {
    closeEyes();
    // Repeated because a fidget's blink would otherwise bring back the lashes and the open lid.
    salon_.timers().every(0, {this, &SalonFace::closeEyes});
}

void SalonFace::closeEyes() {
    part(Eyelash).setVisible(false);
    part(Eyelid).setPicture(kClosedEyes);
}

void SalonFace::openEyes() {
    salon_.timers().cancel({this, &SalonFace::closeEyes});
    part(Eyelash).setVisible(true);
    relax(Eyelid);
}

void SalonFace::startBlowing() {
    // Clears the flag too, so it must come before the flag is set.
    stopBlowing();
    blowFaceShown = true;
    // An expression that is still to wear off would take the pout with it.
    salon_.stopAllActions();
    // A blink cut off between hiding and showing would leave the lashes hidden.
    part(Eyelash).setVisible(true);
    part(Eyelash).run(animate({"HV_bloweye1.png", "HV_bloweye2.png"}, 0.1f));
    part(Lips).run(animate({"HV_lips_Blow1.png", "HV_lips_Blow2.png"}, 0.1f));
    part(Eyebrow).run(forever(animate({"HV_Blow1.png", "HV_Blow2.png"}, 0.05f)));
}

void SalonFace::stopBlowing() {
    blowFaceShown = false;
    for (FacePart facePart : {Eyelash, Lips, Eyebrow}) {
        part(facePart).stopAllActions();
        relax(facePart);
    }
}

} // namespace velvetine
