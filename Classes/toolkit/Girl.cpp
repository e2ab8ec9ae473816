/*
 * Draws the girl from the global look and writes changes back to it. A table row ties a sprite
 * member to its picture and to the look's fields behind it. The constructor builds the sprites
 * from the rows; wear and tint look up the row again, change the look first, then the sprite.
 */
#include "toolkit/Girl.h"

#include "toolkit/SpriteWithHue.h"

#include <algorithm>

namespace velvetine {
namespace {

bool isWorn(const Girl::WornItem& row) {
    return row.itemField != nullptr && look.*row.itemField != 0;
}

bool isShown(const Girl::WornItem& row) {
    return isWorn(row) || row.bare != Girl::Bare::Hidden;
}

std::string pictureOf(const Girl::WornItem& row) {
    // Item 3 with offset 10 gives picture 13; with nothing worn it is picture 0, without the
    // offset.
    return formatted(row.picture, isWorn(row) ? look.*row.itemField + row.offset : 0);
}

} // namespace

Girl::Girl(std::span<const WornItem> table) : table_(table) {
    for (const WornItem& row : table) {
        Sprite*& sprite = this->*row.piece;
        if (row.hueField != nullptr) {
            sprite = add(SpriteWithHue::create(pictureOf(row)), row.z);
            tint(row.piece, look.*row.hueField);
        } else {
            sprite = add(Sprite::create(pictureOf(row)), row.z);
        }
        sprite->setPosition(layout(row.place.x, row.place.y));
        sprite->setScale(layout(1, 1));
        sprite->setVisible(isShown(row));
    }
}

void Girl::wear(Piece piece, int item) {
    const WornItem& row = rowOf(piece);
    look.*row.itemField = item;
    (this->*piece)->setPicture(pictureOf(row));
    (this->*piece)->setVisible(isShown(row));
}

bool Girl::canTint(Piece piece) const {
    return hue(piece) && isShown(rowOf(piece));
}

std::optional<float> Girl::hue(Piece piece) const {
    const auto hueField = rowOf(piece).hueField;
    return hueField != nullptr ? std::optional(look.*hueField) : std::nullopt;
}

void Girl::tint(Piece piece, float hue) {
    if (const auto hueField = rowOf(piece).hueField) {
        look.*hueField = hue;
        // The constructor makes a SpriteWithHue for just the rows with a hue field, so the cast
        // holds.
        static_cast<SpriteWithHue*>(this->*piece)->setHue(hue);
    }
}

const Girl::WornItem& Girl::rowOf(Piece piece) const {
    // The piece must be in the table: there is no fallback.
    return *std::ranges::find(table_, piece, &WornItem::piece);
}

} // namespace velvetine
