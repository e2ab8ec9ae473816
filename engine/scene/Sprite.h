#pragma once

#include "engine/render/Picture.h"
#include "engine/render/QuadStyle.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>

namespace engine {

/// A node that shows one picture, a pixel to a unit. A picture that cannot be loaded has been
/// reported, and shows as nothing.
class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create(std::string_view pictureName);
    static std::shared_ptr<Sprite> create(PicturePtr picture);

    explicit Sprite(PicturePtr picture) { setPicture(std::move(picture)); }

    const PicturePtr& picture() const { return picture_; }
    const std::string& pictureName() const { return picture_->name; }
    /// Takes on the new picture and its size, and keeps all else.
    void setPicture(std::string_view pictureName);
    void setPicture(PicturePtr picture);

    /// Mirrors the picture left to right, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    /// The material must last as long as the sprite does.
    void setMaterial(const Material* material) { material_ = material; }
    const Material* material() const { return material_; }

    void draw(Batcher& batcher, const Transform& transform) const override;

private:
    PicturePtr picture_;
    const Material* material_ = nullptr;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
};

} // namespace engine
