#pragma once

#include "hair_salon/Hair.h"
#include "hair_salon/HairTool.h"
#include "hair_salon/HeldTool.h"
#include "hair_salon/Lather.h"

namespace velvetine {

/// Applies the tools to the hair, and owns what follows the finger meanwhile.
///
/// The salon's layer is squeezed, so a finger has one point in the layer and another in the window.
/// The towel, the comb and the oil test the strands with the layer's point and the rest with the
/// window's, so those three bite a little further from the screen's middle than the finger is.
class Hairdresser {
public:
    /// Both points are in the salon's layer.
    struct Drag {
        Vec2 start;
        Vec2 point;
    };

    static constexpr const char* kColourSparkle = "HV_HairParticleImage.png";

    Hairdresser(Node& salon, Hair& hair, Lather& lather);

    /// One step of a drag. Only the colour spray uses `dye`.
    void apply(HairTool tool, const Drag& drag, Color dye);
    /// Moves the unseen cursor that marks where the hair is being worked on.
    void aimAt(Vec2 point) { hitCursor->setPosition(point); }
    void putToolsAway();
    /// Takes the tool out of the player's hand, as when the screen leaves under her finger.
    void letGoOfTool() { heldTool_.putAway(); }

private:
    void Shampoo_Method(Vec2 worldPoint);
    void Towel_Method(const Drag& drag);
    void Shower_Method(Vec2 point);
    void blowDry(Vec2 point);
    void HairOilMethod(Vec2 point);
    void CombMethod(const Drag& drag);
    void cutEach(Vec2 worldPoint, void (*cut)(HairStrand&, Vec2));
    void shave(Vec2 worldPoint);
    void StraightMethod(Vec2 worldPoint) { restyle(worldPoint, HairStyle::Straight); }
    void CurlMethod(Vec2 worldPoint) { restyle(worldPoint, HairStyle::Curl); }
    void SoftCurlMethod(Vec2 worldPoint) { restyle(worldPoint, HairStyle::SoftCurl); }
    void restyle(Vec2 worldPoint, HairStyle style);
    void ColorMethod(Vec2 worldPoint, Color dye);

    /// The box of the hit cursor when it is put there at that scale.
    Rect reachAt(Vec2 point, float scale);

    Node& salon_;
    Hair& hair_;
    Lather& lather_;
    int puffsSprayed_ = 0;

    Node* hitCursor;
    Node* shampooHand;
    Node* towelSprite;
    Node* showerHead;
    Node* showerParticle;
    Node* dryerParticle;
    Node* oilParticle;
    HeldTool heldTool_;
};

} // namespace velvetine
