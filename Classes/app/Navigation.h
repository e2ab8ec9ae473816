#pragma once

#include "app/Prelude.h"

// Which screen follows which. Screens know these routes and not each other.

namespace velvetine {

enum class ScreenId { Splash, Title, Selection, HairSalon, Spa, Makeup, DressUp, PhotoShoot };

struct Route {
    ScreenId destination;
    float fadeSeconds; ///< 0 for a cut.
};

namespace route {
inline constexpr Route kSplashPlay{ScreenId::Title, 0};
inline constexpr Route kTitlePlay{ScreenId::Selection, 1.5f};

inline constexpr Route kSelectionBack{ScreenId::Title, 1.5f};
inline constexpr Route kSelectionHairSalon{ScreenId::HairSalon, 1.5f};
inline constexpr Route kSelectionSpa{ScreenId::Spa, 1.5f};
inline constexpr Route kSelectionMakeup{ScreenId::Makeup, 1.5f};
inline constexpr Route kSelectionDressUp{ScreenId::DressUp, 1.5f};
inline constexpr Route kSelectionPhotoShoot{ScreenId::PhotoShoot, 1.5f};

inline constexpr Route kActivityBackKey{ScreenId::Selection, 1.5f};
inline constexpr Route kHairSalonHome{ScreenId::Selection, 1.5f};
inline constexpr Route kHairSalonNext{ScreenId::Spa, 1.5f};
inline constexpr Route kSpaHome{ScreenId::Selection, 1.0f};
inline constexpr Route kSpaNext{ScreenId::Makeup, 1.0f};
inline constexpr Route kMakeupHome{ScreenId::Selection, 1.0f};
inline constexpr Route kMakeupNext{ScreenId::DressUp, 1.0f};
inline constexpr Route kDressUpHome{ScreenId::Selection, 1.0f};
inline constexpr Route kDressUpNext{ScreenId::PhotoShoot, 1.5f};
inline constexpr Route kPhotoShootHome{ScreenId::Selection, 1.5f};
} // namespace route

/// Builds the screen anew, in a scene of its own.
std::shared_ptr<Scene> createScene(ScreenId screen);

/// Builds the route's screen at once, and has it replace the running one.
void follow(const Route& route);

} // namespace velvetine
