/*
 * Owns the services of a running game and lends them out through free functions, which all go
 * through one pointer to the live engine. After the launch, a host repeats step and draw: a step
 * runs posted tasks, then the scenes, then finishes loading textures, while a draw gathers the
 * running scene into the batcher and hands that to the renderer. Input is only queued here, and is
 * dropped while the app is in the background.
 */
#include "engine/Engine.h"

#include "engine/base/FatalError.h"
#include "engine/base/Memory.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

// Set from the constructor's body to the end of the destructor's body. The functions at the end do
// not check it, so they must not be called outside that span, nor from a member's own constructor.
Engine* current = nullptr;

/// A folder that cannot be made is not fatal: the game plays, and each failed write says why.
std::filesystem::path created(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

} // namespace

// Members are built in the order of their declaration, not of this list. The settings are given a
// path inside writableFolder_, so that folder must stay declared before them.
Engine::Engine(const Setup& setup, Application& application, HostPort& host,
               AudioDevice& audioDevice)
    : application_(application), host_(host), assets_(setup.assetFolder),
      writableFolder_(created(setup.writableFolder)), settings_(writableFolder_ / "settings.json"),
      random_(setup.seed), audio_(audioDevice), viewport_{0, 0, setup.frameSize},
      surface_(setup.surface) {
    assert(current == nullptr);
    current = this;
    removeStaleDrafts(writableFolder_);
    application_.useSettings(&settings_);
}

// The application outlives the engine, so it must first let go of the settings, which die with it.
// The pointer is cleared last, because scenes may call the services while they are destroyed.
Engine::~Engine() {
    application_.useSettings(nullptr);
    audio_.stopAllEffects();
    audio_.stopMusic();
    director_ = {}; // The scenes go while they can still reach the services.
    current = nullptr;
}

void Engine::launch() {
    const Settings::Batch oneWrite(settings_);
    if (!application_.launch()) {
        throw FatalError("the game failed to launch");
    }
    // Makes the first scene the running one now, not at the next step, so that a draw may follow
    // at once.
    director_.changeScene();
    textures_.finishLoading();
}

void Engine::step() {
    const Settings::Batch oneWrite(settings_); // On disk before the step ends, in one write.
    application_.runPostedTasks();
    director_.step();
    textures_.finishLoading();
}

bool Engine::draw(const Node* overlay) {
    batch(overlay);
    return submit();
}

void Engine::batch(const Node* overlay) {
    textures_.finishLoading();
    batcher_.begin(director_.windowSize());
    // There must be a running scene here, so the launch has to come before the first draw.
    director_.runningScene()->visit(batcher_);
    if (overlay != nullptr) {
        overlay->visit(batcher_);
    }
}

bool Engine::submit() {
    return renderer_.drawFrame(batcher_, {0, viewport_}, surface_);
}

void Engine::setViewport(const PixelRect& viewport) {
    viewport_ = viewport;
    // Where the frame moved, or the surface grew, its old pixels are gone.
    renderer_.refreshSurface();
}

void Engine::contextReplaced() {
    Texture::remakeAll();
    renderer_.remakeForNewContext();
    returnFreeMemory(); // What the pictures were decoded in.
}

Vec2 Engine::toDesignSpace(Vec2 surfacePoint) const {
    const Vec2 corner{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y)};
    // Takes the share of the viewport and scales it to the design. If the viewport starts at x 20
    // and is 600 wide, a surface x of 320 is halfway across. Points outside the viewport are not
    // clamped, and its size must not be 0.
    return (surfacePoint - corner) / viewport_.size.toVec2() * director_.windowSize();
}

void Engine::touch(TouchPhase phase, const Touch& touch) {
    if (!inBackground_) {
        input_.queueTouch(phase, touch);
    }
}

void Engine::releaseBackKey() {
    if (!inBackground_) {
        input_.queueBackKey();
    }
}

void Engine::enterBackground() {
    // The exchange makes a repeated call do nothing. The flag is set first, so no new touch can be
    // queued after the cancelling.
    if (!std::exchange(inBackground_, true)) {
        input_.cancelAllTouches();
        application_.enterBackground();
    }
}

void Engine::enterForeground() {
    if (std::exchange(inBackground_, false)) {
        application_.enterForeground();
    }
}

Assets& assets() {
    return current->assets_;
}

Audio& audio() {
    return current->audio_;
}

Director& director() {
    return current->director_;
}

HostPort& host() {
    return current->host_;
}

Input& input() {
    return current->input_;
}

Random& randomSource() {
    return current->random_;
}

Renderer& renderer() {
    return current->renderer_;
}

Settings& settings() {
    return current->settings();
}

TextureCache& textures() {
    return current->textures_;
}

PixelSize frameSize() {
    return current->viewport_.size;
}

std::filesystem::path writablePath(std::string_view fileName) {
    return current->writableFolder_ / fileName;
}

} // namespace engine
