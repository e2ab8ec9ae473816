#pragma once

#include "engine/render/ContentHistory.h"
#include "engine/render/Image.h"

#include <functional>

namespace engine {

/// A GL texture, smoothly filtered. It outlives the GL context that it was made in: when the host
/// replaces the context, remakeAll() makes it again with the same pixels and a new name.
class Texture {
public:
    /// Gives the texture's pixels again, its first row first, for a new context. It may run on any
    /// thread, at the same time as other textures' sources.
    using Source = std::function<Image()>;

    /// Keeps `pixels` for a new context, unless `source` gives them again.
    explicit Texture(Image pixels, Source source = {});
    /// A transparent texture, to be drawn into. In a new context `source` gives what it holds.
    Texture(PixelSize size, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    unsigned id() const { return id_; }

    /// What it holds. Its GL content is not the object's own state, so a shared, const texture
    /// may be drawn into, and say so here.
    ContentHistory& content() const { return content_; }

    /// Makes every texture again in the current context, which has replaced the one that they were
    /// made in. Their old names went with that context, so none is deleted. The sources run on
    /// every core.
    static void remakeAll();
    /// Counts the contexts that textures have been made in, the first being 0. Other GL objects
    /// compare it with theirs to find that they must be made again.
    static unsigned contextGeneration();
    /// How many textures there are, for tests that look for leaks.
    static std::size_t count();

private:
    void upload(const Pixel* pixels);

    PixelSize size_;
    Image kept_;
    Source source_;
    unsigned id_ = 0;
    mutable ContentHistory content_;
};

/// Calls `work` for each index below `count`, spread over the cores, and waits for them all.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace engine
