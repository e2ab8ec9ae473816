#pragma once

#include "app/Prelude.h"
#include "hair_salon/FaceParts.h"

namespace velvetine {

/// The girl under the hair. Left alone, she blinks or pulls a face every few seconds. The salon's
/// own timers and actions keep her time.
class SalonFace {
public:
    /// The pictures that she shows at rest.
    static std::vector<std::string> pictures();

    explicit SalonFace(Node& salon);

    /// Her eyes stay shut, through any blink, until openEyes().
    void keepEyesShut();
    void openEyes();

    /// Screws up her face against the dryer's wind until stopBlowing().
    void startBlowing();
    void stopBlowing();

private:
    void Random_Animation();
    void Happy_Animation() { express("HV_Happy_Eye_Brow.png", "HV_lips_Happy.png"); }
    void Angry_Animation() { express("HV_Wiried_Eye_Brow.png", "HV_lips_Wiried.png"); }
    void Sad_Animation() { express("HV_Sad_Eye_Brow.png", "HV_lips_Sad.png"); }
    void express(const char* eyebrow, const char* lips);
    void Normal_Animation();
    void EyeAnimation();
    void closeEyes();

    Sprite& part(FacePart part) const { return *parts_[static_cast<std::size_t>(part)]; }
    void relax(FacePart facePart);

    Node& salon_;
    std::array<Sprite*, kFaceParts.size()> parts_{};
    bool blowFaceShown = false;
};

} // namespace velvetine
