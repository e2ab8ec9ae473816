/*
 * Keeps track of the one current application and holds two queues: tasks for the next frame, and
 * settings changes made while no store is open. Each queue has its own lock.
 */
#include "engine/host/Application.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application() {
    assert(currentApplication == nullptr);
    currentApplication = this;
}

Application::~Application() {
    currentApplication = nullptr;
}

Application& Application::current() {
    assert(currentApplication != nullptr);
    return *currentApplication;
}

void Application::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
}

void Application::changeSettings(const std::function<void(Settings&)>& change) {
    if (const std::shared_lock lock(storeMutex_); store_ != nullptr) {
        change(*store_);
        return;
    }
    // The shared lock has been released by now, and a store may have opened in between, so the
    // check is repeated under the exclusive lock.
    const std::scoped_lock lock(storeMutex_);
    if (store_ != nullptr) {
        change(*store_);
    } else {
        waitingChanges_.push_back(change);
    }
}

void Application::useSettings(Settings* store) {
    const std::scoped_lock lock(storeMutex_);
    store_ = store;
    if (store_ != nullptr) {
        // The changes run in the order they came and under the lock, so no later change can
        // overtake them.
        for (const auto& change : std::exchange(waitingChanges_, {})) {
            change(*store_);
        }
    }
}

void Application::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        // The tasks run without the lock, so one of them may call post(); what it adds waits for
        // the next call.
        due.swap(tasks_);
    }
    for (const auto& task : due) {
        task();
    }
}

} // namespace engine
