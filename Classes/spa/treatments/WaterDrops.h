#pragma once

#include "app/Prelude.h"

#include <vector>

namespace velvetine {

/// The drops that a shower leaves trickling down the face.
class WaterDrops {
public:
    explicit WaterDrops(Node& screen);

    /// Fades them in, except for those wiped since the last Hide_Water_Drops().
    void Show_Water_Drops();
    void wipe(const Rect& towel);
    bool areAllWiped() const;
    void Hide_Water_Drops();

private:
    enum class State { Hidden, Shown, Wiped };

    /// The trickle runs on the carrier and the fade on the sprite, so that the fade can be stopped
    /// alone.
    struct Drop {
        Node* carrier = nullptr;
        Sprite* sprite = nullptr;
        State state = State::Hidden;
    };

    static void remove(Drop& drop, State state);

    std::vector<Drop> waterDrop;
};

} // namespace velvetine
