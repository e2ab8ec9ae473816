#pragma once

#include <functional>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace engine {

class Settings;

/// The bits that a drawing surface should have.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// What a game gives the engine. There is one at a time, and it exists before the engine does.
class Application {
public:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application& current();

    /// Runs once, when there is a surface to draw on. It sets the design resolution and names the
    /// first scene. Returns whether the launch succeeded.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual SurfaceFormat surfaceFormat() const = 0;

    /// Has the frame loop run `task` at the start of its next frame, and so never before the first
    /// scene. Any thread may call this, at any time.
    void post(std::function<void()> task);
    void runPostedTasks();

    /// Makes `change` to the settings store at once, on the calling thread, so that it keeps its
    /// place among the host's own writes; while there is no store, it waits for the next one. Any
    /// thread may call this, at any time.
    void changeSettings(const std::function<void(Settings&)>& change);
    /// The engine opens its store when it starts, and closes it (null) before it ends.
    void useSettings(Settings* store);

protected:
    Application();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;

    std::shared_mutex storeMutex_; ///< Shared while a change is made, whole to open or close.
    Settings* store_ = nullptr;
    std::vector<std::function<void(Settings&)>> waitingChanges_;
};

} // namespace engine
