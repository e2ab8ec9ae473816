#pragma once

// The names that the game and every host must agree on.

namespace velvetine {

/// The host's classes.
namespace host_class {
inline constexpr const char* kActivity = "HostActivity";
inline constexpr const char* kBaseActivity = "HostBaseActivity";
inline constexpr const char* kBridge = "AndroidJNI";
inline constexpr const char* kAnalytics = "HostAnalytics";
} // namespace host_class

/// The requests that come with a picture file, and so need more of a host than a nod.
namespace host_method {
inline constexpr const char* kSaveToGallery = "SaveImageToGallery";
inline constexpr const char* kShare = "SaveImageAndroidJNI";
inline constexpr const char* kOpenCamera = "OpenCamaraFullScreen";
} // namespace host_method

/// Pictures in the writable folder.
namespace picture_file {
inline constexpr const char* kShared = "Image_Save.png";
inline constexpr const char* kSnapshot = "Phase4_Image_Save.png";
/// The girl alone, for the host to lay over its camera view.
inline constexpr const char* kGirl = "Girl.png";
/// Written by the host.
inline constexpr const char* kCameraPhoto = "Camera_Screen_Full_main.png";
} // namespace picture_file

/// Keys of the settings store.
namespace setting {
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";
inline constexpr const char* kScaleRatio = "Scale_Ratio";
inline constexpr const char* kBannerAtBottom = "Ad_Gravity_Bottom";
inline constexpr const char* kVideoAdAvailable = "isAdColonyAdAvailable";
inline constexpr const char* kGalleryOpen = "Gallary_Open";
inline constexpr const char* kPhotoTake = "Photo_Take";
inline constexpr const char* kBackToPicView = "BackToPicView";

// The values of the last two.
inline constexpr int kSignalled = 1;   ///< The host has a photo, or has come back without one.
inline constexpr int kButtonsBack = 3; ///< "Photo_Take" only: the host wants the buttons enabled.
inline constexpr int kHandled = 10;
} // namespace setting

} // namespace velvetine
