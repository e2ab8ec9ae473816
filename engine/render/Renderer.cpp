#include "engine/render/Renderer.h"

#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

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

void apply(Blend blend) {
    if (blend == Blend::Replace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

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
    for (int quad = 0; quad < Batcher::kMaxQuadsInBatch; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            quadIndices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
    }
    setUpContext();
}

void Renderer::setUpContext() {
    glDisable(GL_DITHER);
    glEnableVertexAttribArray(ShaderProgram::kPosition);
    glEnableVertexAttribArray(ShaderProgram::kTexCoord);
    glEnableVertexAttribArray(ShaderProgram::kColor);
}

void Renderer::remakeForNewContext() {
    standardProgram_.remake();
    for (auto& [name, program] : programs_) {
        program.remake();
    }
    setUpContext();
}

const ShaderProgram& Renderer::program(const std::string& name, std::string_view fragmentSource) {
    return programs_.try_emplace(name, fragmentSource).first->second;
}

void Renderer::clear(const RenderTarget& target, Pixel color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    bind(target);
    glClearColor(share(color.r), share(color.g), share(color.b), share(color.a));
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::submit(const Batcher& batcher, const RenderTarget& target) {
    bind(target);
    const ShaderProgram* current = nullptr;
    for (const Batcher::Batch& batch : batcher.batches()) {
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
        glDrawElements(GL_TRIANGLES, batch.quads * kIndicesPerQuad, GL_UNSIGNED_SHORT,
                       quadIndices_.data());
        ++drawCalls_;
    }
}

Image Renderer::read(const RenderTarget& target) {
    const PixelRect& block = target.viewport;
    Image image(block.size);
    bind(target);
    glReadPixels(block.x, block.y, block.size.width, block.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.data());
    image.flipVertically();
    return image;
}

} // namespace engine
