/*
 * Keeps a registry of the live textures, so that they can all be uploaded again after a change of
 * GL context. The constructors upload and then register, and the destructor undoes both.
 * remakeAll() works in two stages: the sources run in parallel through inParallel(), then the
 * uploads run one by one on the calling thread, since GL calls need the thread on which the
 * context is current.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace engine {
namespace {

/// All the textures there are. They are made and destroyed on the drawing thread only.
std::set<Texture*>& allTextures() {
    static std::set<Texture*> textures;
    return textures;
}

unsigned generation = 0;

} // namespace

Texture::Texture(Image pixels, Source source) : size_(pixels.size()), source_(std::move(source)) {
    upload(pixels.data());
    // Without a source these pixels are the only way to fill the texture again, so they stay in
    // memory.
    if (!source_) {
        kept_ = std::move(pixels);
    }
    allTextures().insert(this);
}

Texture::Texture(PixelSize size, Source source) : size_(size), source_(std::move(source)) {
    upload(nullptr);
    allTextures().insert(this);
}

Texture::~Texture() {
    allTextures().erase(this);
    glDeleteTextures(1, &id_);
}

// Takes a new name and leaves the old one undeleted, so it suits only a new texture or a replaced
// context.
void Texture::upload(const Pixel* pixels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
}

void Texture::remakeAll() {
    ++generation;
    const std::vector<Texture*> textures(allTextures().begin(), allTextures().end());
    // Each texture has its own slot, so the parallel sources write to separate elements and need
    // no lock.
    std::vector<Image> remade(textures.size());
    inParallel(textures.size(), [&](std::size_t index) {
        if (textures[index]->source_) {
            remade[index] = textures[index]->source_();
        }
    });
    for (std::size_t index = 0; index < textures.size(); ++index) {
        Texture& texture = *textures[index];
        const Image& pixels = texture.source_ ? remade[index] : texture.kept_;
        // A source that could not give its pixels leaves the texture transparent, not garbled.
        const bool whole = pixels.size() == texture.size_;
        texture.upload(whole ? pixels.data() : nullptr);
        texture.content().change();
        // Frees the image straight after its upload, rather than holding all of them until the
        // loop ends.
        remade[index] = {};
    }
}

unsigned Texture::contextGeneration() {
    return generation;
}

std::size_t Texture::count() {
    return allTextures().size();
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto workThrough = [&] {
        // next++ hands each index to exactly one thread, so a slow item holds up only the thread
        // that took it.
        for (std::size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    // Leaving the function joins these threads, which is how it waits for the work. `next` and
    // `workThrough` are declared earlier and so outlive them.
    std::vector<std::jthread> others;
    // The calling thread works too, hence the + 1: with 8 cores and 3 items, two threads are
    // started. If the number of cores is unknown and given as 0, the caller does everything.
    while (others.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        others.emplace_back(workThrough);
    }
    workThrough();
}

} // namespace engine
