#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> lastContentVersion = 0;

} // namespace

Texture::Texture(PixelSize size, const Pixel* pixels) : contentVersion_(++lastContentVersion) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
}

void Texture::renewContentVersion() const {
    contentVersion_ = ++lastContentVersion;
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

} // namespace engine
