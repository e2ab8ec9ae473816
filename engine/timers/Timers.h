#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// A member function together with the object to call it on. Unlike a std::function it can be
/// compared, which is how a timer is found again.
class Callback {
public:
    template <class T>
    Callback(std::type_identity_t<T>* object, void (T::*method)())
        : target_(std::make_shared<Bound<T>>(object, method)) {}

    void operator()() const { target_->call(); }
    bool operator==(const Callback& other) const { return target_->equals(*other.target_); }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call() const = 0;
        virtual bool equals(const Target& other) const = 0;
    };

    template <class T> struct Bound final : Target {
        Bound(T* boundObject, void (T::*boundMethod)())
            : object(boundObject), method(boundMethod) {}

        void call() const override { (object->*method)(); }
        bool equals(const Target& other) const override {
            const auto* bound = dynamic_cast<const Bound*>(&other);
            return bound != nullptr && bound->object == object && bound->method == method;
        }

        T* object;
        void (T::*method)();
    };

    std::shared_ptr<const Target> target_;
};

/// The timers of one node. Their callbacks may schedule and cancel timers, their own included.
class Timers {
public:
    /// Calls back once. If that callback is pending already, nothing changes.
    void after(float seconds, const Callback& callback);

    /// Calls back over and over; at an interval of 0, on every frame. If that callback is running
    /// already, only its interval changes.
    void every(float seconds, const Callback& callback);

    void cancel(const Callback& callback);
    void cancelAll();
    bool empty() const { return timers_.empty(); }

    /// Marks the start of a frame. A timer scheduled after it counts from the next frame.
    void beginFrame();

    /// Fires the timers that fall due, in the order in which they were scheduled.
    void advance(double seconds);

private:
    struct Timer {
        Callback callback;
        float interval = 0;
        bool repeats = false;
        double elapsed = 0;
        bool fresh = true;
        bool over = false;
    };

    Timer* find(const Callback& callback);

    std::vector<Timer> timers_;
};

} // namespace engine
