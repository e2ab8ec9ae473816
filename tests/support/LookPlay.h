#pragma once

#include "tests/support/GameTest.h"

namespace velvetine {

/// A run of numbered pictures, one for each item.
struct ItemPictures {
    const char* pattern = nullptr;
    int first = 0;

    /// Items count from 1.
    std::string of(int item) const { return formatted(pattern, first + item - 1); }
};

/// A category of the makeup or the dress-up as a child sees it.
struct LookCategory {
    const char* button;
    int itemCount;
    ItemPictures thumbs;
    ItemPictures dressed;   ///< On the girl from head to toe.
    ItemPictures closeUp{}; ///< On the girl of the makeup.
};

inline void PrintTo(const LookCategory& category, std::ostream* out) {
    *out << category.button;
}

// clang-format off
namespace makeup_category {
inline constexpr LookCategory
    kHair    {"DownPnlThum0.png",  9, {"MkEyeHairThum%d.png", 1},
              {"DresHairUse%d.png", 1},      {"MkHairUse%d.png", 1}},
    kLenses  {"DownPnlThum1.png",  9, {"MUpBallThumb%d.png", 1},
              {"Eye_Ball_%d.png", 1},        {"MUpBallUse%d.png", 1}},
    kLashes  {"DownPnlThum2.png",  9, {"MkEyeLashThum%d.png", 1},
              {"DresLashUse%d.png", 2},      {"MUpLashUse%d.png", 2}},
    kShadow  {"DownPnlThum3.png",  9, {"MkShadowThumb%d.png", 1},
              {"DressShadowUse%d.png", 1},   {"MkShadow%d.png", 1}},
    kLipstick{"DownPnlThum4.png",  9, {"MkLipsthumb%d.png", 1},
              {"DPLipsUse%d.png", 1},        {"MkLipsUse%d.png", 1}},
    kBlush   {"DownPnlThum5.png",  9, {"MUpBlusThumb%d.png", 0},
              {"DresBlusUse%d.png", 0},      {"MUpBlusUse%d.png", 0}},
    kNecklace{"DownPnlThum6.png",  9, {"MkNecklesThumb%d.png", 0},
              {"DressNecklaceUse%d.png", 0}, {"MkNecklesUse%d.png", 0}},
    kEarrings{"DownPnlThum7.png",  9, {"MUpEaringThumb%d.png", 0},
              {"DressEaringUse_%d.png", 0},  {"MUpEaringUse%d.png", 0}},
    kEyebrows{"DownPnlThum8.png", 11, {"EyebrowThumb%d.png", 1},
              {"DressUpEyebro%d.png", 1},    {"EyebrowUse%d.png", 1}};
inline constexpr LookCategory kAll[] = {kHair, kLenses, kLashes, kShadow, kLipstick, kBlush,
                                        kNecklace, kEarrings, kEyebrows};
} // namespace makeup_category

namespace dressup_category {
inline constexpr LookCategory
    kDress   {"DressButton1.png",  9, {"DressDressThumb%d.png", 1},   {"DressDressUse_%d.png", 1}},
    kHandBag {"DressButton2.png",  9, {"DressHandObjThumb%d.png", 0}, {"DressHandObjUse%d.png", 0}},
    kBracelet{"DressButton3.png", 10, {"DresBrasletThumb%d.png", 0},
              {"DressBrashletUse_%d.png", 0}},
    kNecklace{"DressButton4.png",  9, {"MkNecklesThumb%d.png", 0},   {"DressNecklaceUse%d.png", 0}},
    kShoes   {"DressButton5.png", 10, {"DressShoesThumb%d.png", 1},   {"DressShoesUse%d.png", 1}},
    kHair    {"DressButton6.png",  9, {"MkEyeHairThum%d.png", 1},     {"DresHairUse%d.png", 1}},
    kEarrings{"DressButton7.png", 10, {"MUpEaringThumb%d.png", 0},    {"DressEaringUse_%d.png", 0}};
inline constexpr LookCategory kAll[] = {kDress, kHandBag, kBracelet, kNecklace, kShoes, kHair,
                                        kEarrings};
} // namespace dressup_category
// clang-format on

/// Plays the makeup or the dress-up, whichever is on screen, with one real finger. Every step ends
/// on the first frame in which input is on again; one that cannot be done throws.
class LookPlay {
public:
    static constexpr auto kSliderTrack = "hue_slider.png";
    static constexpr auto kSliderThumb = "hue_slider_scroll_btn_sel.png";

    explicit LookPlay(Session& game) : game_(game) {}

    // Each puts on a new item of every category, and stays on the screen.
    void finishMakeup();
    void finishDressUp();

    /// Pages to the category's button and taps it.
    void open(const LookCategory& category);
    /// Pages to the category's button.
    void showButton(const LookCategory& category);
    /// Pages the open panel to the item's thumbnail.
    void turnTo(const LookCategory& category, int item);
    /// Opens the category, pages to the item and taps it.
    void choose(const LookCategory& category, int item);

    /// The point of the slider's track at that share of the way down.
    Vec2 onSlider(float share) const;
    /// Drags the slider's thumb there.
    void tint(float share);

    void tap(std::string_view picture);
    void waitForInput();

private:
    struct Arrows {
        const char* back;
        const char* forward;
        bool leftmost; ///< Which of two with the same picture.
    };

    void pageTo(const std::string& picture, const Arrows& arrows);
    bool turnPage(const char* arrow, bool leftmost);

    Session& game_;
};

/// The sounds, log lines and host requests that one deed brings about, in order.
std::vector<std::string> transcriptOf(Session& game, const std::function<void()>& deed);
/// The same for the landing of a finger on that picture, without the host requests of every frame.
/// The touch is then cancelled.
std::vector<std::string> transcriptOfPress(Session& game, std::string_view picture);

/// Whether the sprite on screen with that picture rocks from side to side. It takes a second.
bool wobbles(Session& game, std::string_view picture);

/// The pairs of things to tap, now on screen, whose boxes overlap; and those too small for a child.
/// What wobbles is left out: the corners of its box swing wide.
std::vector<std::string> awkwardTargets(const Session& game);

} // namespace velvetine
