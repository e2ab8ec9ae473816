#pragma once

#include "app/Prelude.h"
#include "engine/render/Image.h"

namespace velvetine {

/// Saves a window-sized picture of `subject`, drawn with its own transform but not its parents' and
/// without the nodes in `leftOut`, to the writable folder. A failure is logged; the file is then an
/// older picture or none, and must not be used.
[[nodiscard]] bool saveCapture(const Node& subject, std::string_view fileName, Alpha alpha,
                               const std::vector<Node*>& leftOut = {});

/// Captures the screen at full height, whatever room a banner takes, and offers it to the host's
/// share sheet if it could be saved.
void shareScreenshot(const Layer& screen, const std::vector<Node*>& leftOut);

} // namespace velvetine
