#pragma once

#include "app/Prelude.h"
#include "app/SharedState.h"

#include <optional>
#include <span>

namespace velvetine {

/// The girl as a stack of pictures that shows the look. A table says which pieces she has and which
/// picture each item stands for. What is changed through her changes the look too.
class Girl : public Layer {
public:
    /// Names one of her sprites.
    using Piece = Sprite* Girl::*;

    /// What a piece does while no item is worn.
    enum class Bare { ShowsPictureZero, Hidden };

    struct WornItem {
        Piece piece;
        const char* picture; ///< With an item field, a template that takes the picture's number.
        Vec2 place;
        int z = 0;
        int LookState::*itemField = nullptr;
        int offset = 0; ///< From the item's number to its picture's.
        Bare bare = Bare::ShowsPictureZero;
        float LookState::*hueField = nullptr;
    };

    /// The number of the item that is worn there, or 0.
    int item(Piece piece) const { return look.*rowOf(piece).itemField; }
    /// Item 0 takes off what is worn. The hue stays.
    void wear(Piece piece, int item);

    /// Whether there is something to see on that piece which can be given a hue.
    bool canTint(Piece piece) const;
    /// Nothing for a piece that never takes a hue.
    std::optional<float> hue(Piece piece) const;
    /// Does nothing to a piece that never takes a hue.
    void tint(Piece piece, float hue);

    // A piece that her table does not list is null.
    Sprite* shadowSprite = nullptr;
    Sprite* eyeWhiteSprite = nullptr;
    Sprite* eyeBallSprite = nullptr;
    Sprite* bodySprite = nullptr;
    Sprite* faceSprite = nullptr;
    Sprite* eyeShadowSprite = nullptr;
    Sprite* eyeBrowSprite = nullptr;
    Sprite* eyeLashSprite = nullptr;
    Sprite* lipSprite = nullptr;
    Sprite* blushSprite = nullptr;
    Sprite* necklaceSprite = nullptr;
    Sprite* hairSprite = nullptr;
    Sprite* earringSprite = nullptr;
    Sprite* handBagSprite = nullptr;
    Sprite* shoesSprite = nullptr;
    Sprite* dressSprite = nullptr;
    Sprite* braceletSprite = nullptr;
    Sprite* headPieceSprite = nullptr;

protected:
    /// Adds the pieces in the order of the table, which must outlive her.
    explicit Girl(std::span<const WornItem> table);

private:
    const WornItem& rowOf(Piece piece) const;

    std::span<const WornItem> table_;
};

} // namespace velvetine
