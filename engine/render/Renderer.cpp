/*
 * Turns the quads that a Batcher has gathered into GL ES 2 draw calls, and redraws just those
 * blocks of a frame that changed. drawFrame asks `damage_` for the changed blocks, restores the
 * rest from the kept texture if the surface does not hold it, draws each block through
 * submitWithin and copies it back into the kept texture. `damage_`, `kept_` and `surfaceIsStale_`
 * must agree with each other: whatever drops the kept pixels also forgets the last comparison, so
 * that the next frame is drawn whole. Everything here needs the GL context to be current.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;
constexpr std::size_t kCornersPerQuad = 4;
constexpr Pixel kBlack{0, 0, 0, 255};

constexpr std::string_view kStandardFragmentSource = R"(
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

void bind(const RenderTarget& target) {
    const PixelRect& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
}

// Edges that merely touch do not meet: a block from 0 to 10 and one starting at 10 share no pixel,
// since 10 < 10 is false.
bool meet(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.size.width && b.x < a.x + a.size.width && a.y < b.y + b.size.height &&
           b.y < a.y + a.size.height;
}

/// Whether the first batch of the pass replaces every pixel of the block, as an opaque picture
/// drawn upright over the whole of it does, so that the block need not be cleared first.
bool replacesWholeBlock(const Batcher& pass, PixelSize frame, const PixelRect& block) {
    // A later batch would be drawn over pixels that are already wrong, and a blended one would mix
    // with them, so just a first batch that replaces can stand in for the clear.
    if (pass.batches().empty() || pass.batches().front().blend != Blend::Replace) {
        return false;
    }
    const Batcher::Batch& first = pass.batches().front();
    const Vec2 toPixels = frame.toVec2() / pass.viewSize();
    for (int quad = 0; quad < first.quads; ++quad) {
        const Batcher::Vertex* corners =
            &pass.vertices()[first.firstVertex + static_cast<std::size_t>(quad) * kCornersPerQuad];
        // Upright and drawn as a sprite is, its two triangles meeting along a diagonal, whether
        // it is mirrored or turned by a right angle; a twisted or flattened piece is not.
        const Vec2 p0 = corners[0].position;
        const Vec2 p1 = corners[1].position;
        const Vec2 p2 = corners[2].position;
        const Vec2 p3 = corners[3].position;
        // Corners 0 and 3 lie opposite each other, as the triangles 0-1-2 and 2-1-3 share the
        // diagonal from 1 to 2. The first case has the side from 0 to 1 running along x, the
        // second has it along y after a quarter turn. Different x and y at the opposite corners
        // rule out a quad without area.
        const bool alongX = p0.y == p1.y && p2.y == p3.y && p0.x == p2.x && p1.x == p3.x;
        const bool alongY = p0.x == p1.x && p2.x == p3.x && p0.y == p2.y && p1.y == p3.y;
        const bool upright = (alongX || alongY) && p0.x != p3.x && p0.y != p3.y;
        const Vec2 low{std::min(p0.x, p3.x), std::min(p0.y, p3.y)};
        const Vec2 high{std::max(p0.x, p3.x), std::max(p0.y, p3.y)};
        // A pixel in hand on every side within the frame, for how corners are snapped.
        const auto below = [](int edge) { return static_cast<float>(std::max(edge - 1, 0)); };
        // For a block from 10 to 30 in a frame 100 wide, the quad must reach from 9 to 31. At the
        // frame's own edges 0 and 100 are enough. A quad that just fails costs no more than a
        // clear.
        const auto above = [](int edge, int most) {
            return static_cast<float>(std::min(edge + 1, most));
        };
        if (upright && low.x * toPixels.x <= below(block.x) &&
            low.y * toPixels.y <= below(block.y) &&
            high.x * toPixels.x >= above(block.x + block.size.width, frame.width) &&
            high.y * toPixels.y >= above(block.y + block.size.height, frame.height)) {
            return true;
        }
    }
    return false;
}

// Widened before multiplying, so that the product cannot overflow an int.
long long areaOf(const PixelRect& block) {
    return static_cast<long long>(block.size.width) * block.size.height;
}

// Colours are premultiplied, so normal blending adds the source as it is to what its alpha leaves
// of the target. Erase adds nothing and keeps that remainder: a source alpha of 1 leaves zero, and
// 0.25 leaves three quarters.
void apply(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Hands GL addresses in the program's own memory, which works while no buffer is bound to
// GL_ARRAY_BUFFER; the vertices must stay in place until the draw call has read them. Starting at
// the batch's first vertex lets each batch use indices from 0 on. The colour bytes are normalised,
// so 255 arrives in the shader as 1.
void pointAt(const Batcher::Vertex& first) {
    constexpr GLsizei kStride = sizeof(Batcher::Vertex);
    glVertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, kStride,
                          &first.position);
    glVertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, kStride, &first.uv);
    glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          &first.color);
}

} // namespace

Renderer::Renderer() : standardProgram_(kStandardFragmentSource) {
    // One index list serves every batch, as the order of corners is the same in each quad: quad 1
    // gives 4, 5, 6, 6, 5, 7. The indices have 16 bits, so kMaxQuadsInBatch may not exceed 16384.
    for (int quad = 0; quad < Batcher::kMaxQuadsInBatch; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            quadIndices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
    }
    setUpContext();
}

void Renderer::setUpContext() {
    // Dithering may vary a colour with its position, while a redrawn block has to match the kept
    // pixels around it. The attribute arrays start out disabled in a new context, and stay enabled
    // for all programs since these share the same locations.
    glDisable(GL_DITHER);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
}

// The programs are rebuilt in place, so the pointers that materials hold to them stay valid.
void Renderer::remakeForNewContext() {
    standardProgram_.remake();
    for (auto& [name, program] : programs_) {
        program.remake();
    }
    setUpContext();
    loseKeptFrame();
}

Renderer::~Renderer() {
    deleteKeptFrame();
}

const ShaderProgram& Renderer::program(const std::string& name, std::string_view fragmentSource,
                                       std::string_view cornerSource) {
    // The sources count just for the first call with a name; later calls get the existing program,
    // whatever they pass. Map nodes do not move, so the reference outlives later insertions.
    return programs_.try_emplace(name, fragmentSource, cornerSource).first->second;
}

// glClear ignores the viewport but obeys the scissor box. Within drawFrame's loop over the blocks
// this therefore clears one block, and elsewhere the full framebuffer.
void Renderer::clear(const RenderTarget& target, Pixel color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    bind(target);
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::submit(const Batcher& batcher, const RenderTarget& target) {
    submitWithin(batcher, target, nullptr);
}

// With a block, `batcher` must be the pass that `damage_` compared last, because batches and quads
// are looked up there by their index. Without one, `damage_` is not consulted at all.
void Renderer::submitWithin(const Batcher& batcher, const RenderTarget& target,
                            const PixelRect* block) {
    bind(target);
    const ShaderProgram* current = nullptr;
    for (std::size_t index = 0; index < batcher.batches().size(); ++index) {
        if (block != nullptr && !meet(damage_.batchBounds()[index], *block)) {
            continue;
        }
        const Batcher::Batch& batch = batcher.batches()[index];
        // Within a block, only the quads that may touch it are drawn.
        const std::uint16_t* indices = quadIndices_.data();
        int quads = batch.quads;
        if (block != nullptr) {
            someIndices_.clear();
            // Quads are numbered through the whole pass here, not within the batch: a batch
            // starting at vertex 40 begins with quad 10.
            const std::size_t firstQuad = batch.firstVertex / kCornersPerQuad;
            for (int quad = 0; quad < batch.quads; ++quad) {
                if (damage_.mayTouch(firstQuad + static_cast<std::size_t>(quad), *block)) {
                    // The copied indices still count from the batch's first vertex, so pointAt
                    // needs no change when quads are left out.
                    const auto* const own = quadIndices_.data() + quad * kIndicesPerQuad;
                    someIndices_.insert(someIndices_.end(), own, own + kIndicesPerQuad);
                }
            }
            quads = static_cast<int>(someIndices_.size()) / kIndicesPerQuad;
            if (quads == 0) {
                continue;
            }
            if (quads < batch.quads) {
                indices = someIndices_.data();
            }
        }
        // The program is switched before the uniforms are set, since GL gives them to the current
        // program. Batches in a row with the same program skip the switch, but each material still
        // sets its own values.
        const ShaderProgram* wanted = batch.material ? batch.material->program : &standardProgram_;
        if (wanted != current) {
            current = wanted;
            current->use(batcher.viewSize());
        }
        if (batch.material != nullptr) {
            batch.material->setUniforms(*current);
        }
        apply(batch.blend);
        glBindTexture(GL_TEXTURE_2D, batch.texture->id());
        pointAt(batcher.vertices()[batch.firstVertex]);
        glDrawElements(GL_TRIANGLES, quads * kIndicesPerQuad, GL_UNSIGNED_SHORT, indices);
        ++drawCalls_;
    }
}

Image Renderer::read(const RenderTarget& target) {
    const PixelRect& block = target.viewport;
    Image image(block.size);
    bind(target);
    glReadPixels(block.x, block.y, block.size.width, block.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    // GL delivers the bottom row first. The rows need no padding, as four bytes a pixel suit GL's
    // default alignment of four.
    image.flipVertically();
    return image;
}

bool Renderer::drawFrame(const Batcher& pass, const RenderTarget& surface, Surface kind) {
    const PixelSize size = surface.viewport.size;
    const bool keptOnSurface = kind == Surface::KeepsItsPixels;
    if (!keptOnSurface && !keepFrame(size)) {
        damage_.forget(); // Every frame is drawn whole, as before frames were kept.
    }
    // If the surface held the sole copy of the frame, losing it means drawing everything again.
    // With a kept texture, a stale surface is restored from there instead.
    if (surfaceIsStale_ && (keptOnSurface || kept_.texture == 0)) {
        damage_.forget();
    }
    // The comparison runs even when tracking is off, because submitWithin looks up its bounds.
    const std::vector<PixelRect>& changed = damage_.compare(pass, size);
    const std::vector<PixelRect> everything{{0, 0, size}};
    const std::vector<PixelRect>& blocks = tracksDamage_ ? changed : everything;
    const bool shows = !blocks.empty() || surfaceIsStale_ || kind == Surface::NeedsEveryFrame;
    if (!shows) {
        return false;
    }

    // The frame is always drawn on the surface, since drawing elsewhere may round differently.
    const bool whole = blocks.size() == 1 && areaOf(blocks.front()) == areaOf(everything.front());
    // The scissor test is still off, so this reaches beyond the viewport. It is left out for a
    // partial update of a surface that keeps its pixels, as it would wipe the unchanged part.
    if (surfaceIsStale_ || whole || !keptOnSurface) {
        clear(surface, kBlack); // Round the frame too.
    }
    if (!keptOnSurface && !whole) {
        restoreKeptFrame(surface);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& block : blocks) {
        // The scissor box is measured in the framebuffer, not in the viewport: with a viewport at
        // x 100, a block at x 20 starts at 120.
        glScissor(surface.viewport.x + block.x, surface.viewport.y + block.y, block.size.width,
                  block.size.height);
        // Without a clear, blended quads would mix with the previous frame's pixels. A whole frame
        // has been cleared above.
        if (!whole && !replacesWholeBlock(pass, size, block)) {
            clear(surface, kBlack);
        }
        submitWithin(pass, surface, &block);
        pixelsDrawn_ += areaOf(block);
    }
    // Left on, the test would cut off the next clear and the next pass.
    glDisable(GL_SCISSOR_TEST);
    // The surface is still bound as the source. The copy has no border, so the viewport's offset
    // is added on the reading side alone.
    if (kept_.texture != 0) {
        glBindTexture(GL_TEXTURE_2D, kept_.texture);
        for (const PixelRect& block : blocks) {
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, surface.viewport.x + block.x,
                                surface.viewport.y + block.y, block.size.width, block.size.height);
        }
    }
    surfaceIsStale_ = false;
    ++framesShown_;
    return true;
}

void Renderer::loseKeptFrame() {
    // Deleting by the old number could hit a texture that the new context has given the same
    // number.
    kept_ = {};
    damage_.forget();
    surfaceIsStale_ = true;
}

bool Renderer::keepFrame(PixelSize size) {
    if (kept_.texture != 0 && kept_.size == size) {
        return true;
    }
    // A change of size drops the copy and the comparison together, so the new texture, whose
    // content is undefined at first, is filled by a frame drawn whole.
    deleteKeptFrame();
    damage_.forget();
    surfaceIsStale_ = true;
    if (size.width <= 0 || size.height <= 0) {
        return false;
    }
    glGenTextures(1, &kept_.texture);
    glBindTexture(GL_TEXTURE_2D, kept_.texture);
    // It is copied pixel for pixel, which must not blend neighbours even by a rounding error.
    for (const GLenum parameter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
    }
    // GL ES 2 samples a texture whose sides are not powers of two just with clamped edges and no
    // mipmaps, and a frame may have any size.
    for (const GLenum parameter : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, parameter, GL_CLAMP_TO_EDGE);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    kept_.size = size;
    return true;
}

void Renderer::deleteKeptFrame() {
    if (kept_.texture != 0) {
        glDeleteTextures(1, &kept_.texture);
    }
    kept_ = {};
}

// Draws the kept texture with one view unit per pixel, so each texel lands on its own pixel. White
// leaves the colours as they are, and Replace copies alpha too. The corners follow the order that
// the first six indices expect, and live until the draw call has read them.
void Renderer::restoreKeptFrame(const RenderTarget& surface) {
    constexpr Pixel kWhite{255, 255, 255, 255};
    const Vec2 far = kept_.size.toVec2();
    const std::array<Batcher::Vertex, 4> corners{{{{0, 0}, {0, 0}, kWhite},
                                                  {{far.x, 0}, {1, 0}, kWhite},
                                                  {{0, far.y}, {0, 1}, kWhite},
                                                  {far, {1, 1}, kWhite}}};
    bind(surface);
    standardProgram_.use(far);
    apply(Blend::Replace);
    glBindTexture(GL_TEXTURE_2D, kept_.texture);
    pointAt(corners.front());
    glDrawElements(GL_TRIANGLES, kIndicesPerQuad, GL_UNSIGNED_SHORT, quadIndices_.data());
    ++drawCalls_;
}

} // namespace engine
