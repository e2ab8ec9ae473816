#pragma once

#include <string>

namespace velvetine {

/// The game's requests to the host app. A request that the host cannot answer does nothing.
class demoClass {
public:
    static void getInstance();

    static void ZORVPromotion_ShowMoreButton();
    static void ZORVPromotion_HideMoreButton();
    /// Tells the host whether its home-screen popup may show.
    static void ZORVPromotion_ShowHomeScreenPopup(bool on);

    static void Show_Banner();
    static void Hide_Banner();
    static void ShowFullScreenAd();

    static void My_LanguageCodeIs(int number);

    /// Opens the host's camera view, which stores its photo under `name` in the writable folder and
    /// then calls AndroidJNI::CamaraCallback.
    static void OpenGallerySingle(const char* name);
    /// Copies a picture of the writable folder to the device's gallery.
    static void saveToGallry(std::string name);
    /// Opens the host's share sheet for "Image_Save.png" of the writable folder.
    static void Open_Share_Sheet();
};

} // namespace velvetine
