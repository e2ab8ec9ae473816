#include "engine/host/Application.h"

#include <cassert>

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

void Application::runPostedTasks() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(mutex_);
        due.swap(tasks_);
    }
    for (const auto& task : due) {
        task();
    }
}

} // namespace engine
