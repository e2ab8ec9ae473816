/*
 * Resets what the screens share; keep its values equal to the header's initialisers.
 */
#include "app/SharedState.h"

namespace velvetine {

void resetSharedState() {
    look = {};
    music = effects = 1;
    ScalePixels = 100;
    isShare = isIphone5 = IsAsus = false;
    I5_Height = 0;
    launchedKeys = false;
}

} // namespace velvetine
