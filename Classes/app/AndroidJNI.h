#pragma once

#include <string>

/// The callbacks of the host's bridge class. Any thread may call them at any time after the start
/// hook; each takes effect on the frame loop, at the start of its next frame.
namespace velvetine::AndroidJNI {

/// The banner leaves the game `percent` of the screen's height, as decimal text from 0 to 100.
void ScaleMyView(std::string percent);
/// The camera view has stored its photo.
void CamaraCallback();
void isAdColonyAdAvailable();
void AdColonyVideoShown();
void saveShareCallback();

} // namespace velvetine::AndroidJNI
