#pragma once

#include <string>

/// The callbacks of the host's bridge class. Any thread may call them at any time after the start
/// hook. The keys that they set are written at once, so that they keep their order among the
/// host's own writes; only a banner's scale that comes before the launch has stored its own waits
/// for the squeeze. The rest, the banner's squeeze among it, takes effect on the frame loop, at the
/// start of its next frame.
namespace velvetine::AndroidJNI {

/// The banner leaves the game `percent` of the screen's height, as plain decimal text from
/// kFewestBannerPercent to 100. Other text is ignored with a warning.
void ScaleMyView(std::string percent);
/// The camera view has stored its photo.
void CamaraCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

} // namespace velvetine::AndroidJNI
