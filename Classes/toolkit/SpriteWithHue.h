#pragma once

#include "app/Prelude.h"
#include "toolkit/HueMatrix.h"

namespace velvetine {

/// A sprite whose colours are turned round the colour wheel, while greys stay grey. Its tint has no
/// effect; it fades like any other sprite.
class SpriteWithHue final : public Sprite {
public:
    static std::shared_ptr<SpriteWithHue> create(std::string_view pictureName);

    explicit SpriteWithHue(PicturePtr picture);

    float hue() const { return hue_; }
    /// In radians; 0 leaves the picture as it is.
    void setHue(float hue);

private:
    static std::string_view shaderBody();
    void setupDefaultSettings() { hue_ = 0; }
    void initShader();
    void updateColor() override;
    void updateColorMatrix();
    void updateAlpha() { alpha_ = getAlpha(); }
    float getAlpha() const;
    void hueUniformCallback(const ShaderProgram& program) const;

    float hue_ = 0;
    ColorMatrix colorMatrix{};
    float alpha_ = 1;
    Material material_;
};

} // namespace velvetine
