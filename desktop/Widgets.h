#pragma once

#include "app/Prelude.h"
#include "engine/controls/Label.h"

// The few things that the desktop host draws itself.

namespace velvetine {

/// The scale at which text and round things keep their shape in the default, tall window.
inline constexpr Vec2 kTrueShape{1, 0.8f};

inline constexpr Color kVelvet{92, 44, 128};

/// A block of flat colour with rounded corners.
std::shared_ptr<Sprite> createCard(Vec2 size, float cornerRadius, Color color);

/// White text in centred lines that fit the window.
std::shared_ptr<Label> createParagraph(const std::string& text, int fontSize);

} // namespace velvetine
