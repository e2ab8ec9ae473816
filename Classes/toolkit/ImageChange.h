#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// An action that gives a sprite another picture when its time is over. The swap is an action of
/// its own on the sprite, and keeps the sprite busy for a tenth of a second longer.
class ImageChange final : public IntervalAction {
public:
    static ActionPtr create(std::string fileName, float seconds) {
        return std::make_unique<ImageChange>(std::move(fileName), seconds);
    }

    ImageChange(std::string fileName, float seconds)
        : IntervalAction(seconds), fileName_(std::move(fileName)) {}

    const std::string& getFileName() const { return fileName_; }

private:
    void start(Node& target) override {
        target.run(sequence(wait(duration()), animate({getFileName()}, 0.1f)));
    }

    std::string fileName_;
};

} // namespace velvetine
