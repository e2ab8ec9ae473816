#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The change between screens: a round mask closes in on the old one and opens on the new one.
class TransitionRoundFade final : public TransitionScene {
public:
    static constexpr int kMaskTag = static_cast<int>(0xFADEFADE);

    static std::shared_ptr<TransitionRoundFade> create(float seconds,
                                                       std::shared_ptr<Scene> incoming);

    TransitionRoundFade(float seconds, std::shared_ptr<Scene> incoming)
        : TransitionScene(seconds, std::move(incoming)) {}

private:
    void onEnter() override;
    void onExit() override;
};

} // namespace velvetine
