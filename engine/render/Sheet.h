#pragma once

#include "engine/render/Image.h"
#include "engine/render/Picture.h"

namespace engine {

/// Picture assets on their way onto one texture.
class Sheet {
public:
    /// A texture size that every device supports.
    static constexpr int kMaxSide = 2048;

    /// Reads the asset. The picture has its name and size at once, and its ink after finish().
    PicturePtr add(const std::string& name);

    /// Decodes the pictures of all the sheets, on every core, and makes their textures. One that
    /// cannot be decoded is reported and stays empty.
    static void finish(std::vector<Sheet> sheets);

private:
    struct Cutout {
        std::shared_ptr<Picture> picture;
        std::string png;
        std::string fault;
        Image image;
        PixelRect ink;
        PixelRect onSheet;

        void decode();
    };

    /// Lays the cutouts out in rows, and gives the size that they need.
    PixelSize arrange();
    void assemble();
    void upload();

    std::vector<Cutout> cutouts_;
    Image image_;
};

} // namespace engine
