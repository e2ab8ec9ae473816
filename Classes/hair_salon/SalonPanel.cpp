/*
 * Lays out a table of tools and colour bottles over seven pages and keeps one item armed. The
 * items are all built up front in items_, and turning a page only switches visibility. A tap goes
 * to tap(), which tries the arrows and then the items; both paths end in arm(), which puts all
 * items back before it sets the chosen one wiggling. Whether a sprite is visible and idle decides
 * both if it can be tapped and if its shadow shows. toolArmed points into items_, so that vector
 * must not grow once the first page has been shown.
 */
#include "hair_salon/SalonPanel.h"

#include "hair_salon/SalonDepth.h"
#include "toolkit/Factories.h"

#include <algorithm>

namespace velvetine {

using enum HairTool;

namespace {

constexpr ToolPanelPage kFirstPage = 1;
constexpr ToolPanelPage kFirstBottlePage = 5;
constexpr ToolPanelPage kLastPage = 7;

struct ToolRow {
    HairTool tool;
    const char* picture;
    ToolPanelPage page;
    bool leadsPage;
    float scale;
    Vec2 home;
    Vec2 shadow;
};

constexpr std::array<ToolRow, 12> kTools{{
    {Shampoo, "HV_Panel_ShampooBottle.png", 1, true, 1, {157.39f, 129.81f}, {161.41f, 54.97f}},
    {Towel, "HV_Panel_Towel.png", 1, false, 1, {400.02f, 92.85f}, {399.97f, 49.97f}},
    {Shower, "HV_Panel_Shower.png", 1, false, 1, {630.63f, 237.69f}, {594.65f, 49.97f}},
    {HairOil, "HV_Panel_Hairoil.png", 2, false, 1, {356.04f, 127.87f}, {353.05f, 49.97f}},
    {Comb, "HV_Panel_Comb.png", 2, false, 1, {580.65f, 77.20f}, {585.67f, 32.97f}},
    {Dryer, "HV_Panel_Dryer.png", 2, true, 1, {155.38f, 97.20f}, {165.41f, 47.97f}},
    {Scissors, "HV_Panel_Scissor.png", 3, true, 1, {170.38f, 97.87f}, {153.41f, 72.97f}},
    {Trimmer, "HV_Panel_Trimmer.png", 3, false, 1, {410.00f, 87.89f}, {387.99f, 44.97f}},
    {Razor, "HV_ToolRazor.png", 3, false, 1, {605.58f, 77.20f}, {609.63f, 54.97f}},
    {Straightener,
     "HV_Panel_Straightner.png",
     4,
     false,
     0.9f,
     {382.04f, 81.87f},
     {372.02f, 34.97f}},
    {Curler, "HV_Panel_Curlytool.png", 4, true, 0.9f, {157.43f, 87.88f}, {156.37f, 44.97f}},
    {SoftCurler, "HV_Panel_SoftCurly.png", 4, false, 0.9f, {620.66f, 67.89f}, {616.62f, 27.97f}},
}};

constexpr std::array<Vec2, 4> kBottleHomes{{{136, 109}, {305, 109}, {467, 109}, {626, 109}}};
constexpr const char* kBottle = "HV_Color_Bottle_Part1.png";
constexpr const char* kDye = "HV_Color_Bottle_Part2.png";
constexpr const char* kNext = "HV_next.png";
constexpr const char* kPrevious = "HV_Previous.png";
constexpr const char* kShadow = "Common_shadow.png";
constexpr const char* kShowerSpray = "HV_Panel_Shower_Spray.png";

/// How far an item rises as it is armed.
constexpr float kNudge = 1;
constexpr float kShowerLift = 35;

/// The shower hangs by its head. The rest turn about a low point when armed, which also lifts them.
Vec2 anchorOf(HairTool tool, bool armed) {
    // The position marks the anchor, so lowering the anchor from 0.5 to 0.3 raises the picture by
    // a fifth of its height: one 200 units tall goes up 40.
    return tool == Shower ? Vec2{0.7f, 0.85f} : Vec2{0.5f, armed ? 0.3f : 0.5f};
}

// Used for taps only; showPage() arms a page's leader with kNudge whatever the tool.
float riseOnTap(HairTool tool) {
    return tool == Shower ? kShowerLift : tool == Colour ? 0 : kNudge;
}

Sprite* put(Node& salon, const char* picture, Vec2 position, float scale, int z) {
    Sprite* sprite = createSprite(&salon, picture, layout(position.x, position.y), z);
    sprite->setScale(layout(scale, scale));
    return sprite;
}

// An armed item runs an endless wiggle, so it counts as busy and takes no second tap. An arrow is
// busy for the 0.4 seconds of its press.
bool isAtRest(const Node& node) {
    return node.isVisible() && !node.isBusy();
}

bool takesTap(const Node& node, Vec2 point) {
    return isAtRest(node) && node.contains(point);
}

} // namespace

std::vector<std::string> SalonPanel::pictures() {
    std::vector<std::string> names{kBottle, kDye, kNext, kPrevious, kShadow, kShowerSpray};
    for (const ToolRow& row : kTools) {
        names.emplace_back(row.picture);
    }
    return names;
}

SalonPanel::SalonPanel(Node& salon) {
    Sprite* table = put(salon, "HV_Tool_Panel.png", {384, -99}, 1, SalonDepth::kPanel);
    table->setAnchor({0.5f, 0});
    table->setScaleY(1.2f * POSY);
    nextArrow = put(salon, kNext, {720, 118}, 1.3f, SalonDepth::kArrows);
    previousArrow = put(salon, kPrevious, {45, 118}, 1.3f, SalonDepth::kArrows);
    addTools(salon);
    addBottles(salon);
    // This comes last because it needs both arrows and a filled items_.
    showPage(kFirstPage);
}

void SalonPanel::addTools(Node& salon) {
    for (const ToolRow& row : kTools) {
        Sprite* toolShadow = put(salon, kShadow, row.shadow, 1, SalonDepth::kPanel);
        Sprite* toolIcon = put(salon, row.picture, row.home, row.scale, SalonDepth::kPanelTools);
        if (row.tool == Shower) {
            // Its water falls behind it, and moves with it as it wiggles.
            showerSpray_ = toolIcon->add(Sprite::create(kShowerSpray), -1);
            showerSpray_->setAnchor({0, 0});
        }
        items_.push_back(
            {row.tool, row.page, row.leadsPage, toolIcon->position(), toolShadow, {toolIcon}});
    }
}

void SalonPanel::addBottles(Node& salon) {
    for (std::size_t i = 0; i < HairColourPalette.size(); ++i) {
        const std::size_t slot = i % kBottleHomes.size();
        // Four bottles fill a page: index 6 gets slot 2 on page 5 + 1 = 6. With kLastPage at 7,
        // twelve colours fit, and page 7 has a leader only from the ninth colour on.
        const int page = kFirstBottlePage + static_cast<int>(i / kBottleHomes.size());
        const Vec2 home = kBottleHomes[slot];
        Sprite* bottlePart1 = put(salon, kBottle, home, 1, SalonDepth::kPanelTools);
        Sprite* bottlePart2 = put(salon, kDye, home, 1, SalonDepth::kPanelTools);
        bottlePart2->setTint(HairColourPalette[i]);
        Sprite* bottleShadow = put(salon, kShadow, home - Vec2{0, bottlePart2->size().y / 2.4f},
                                   0.7f, SalonDepth::kPanel);
        // The dye goes last because parts.back() is the sprite that is tested for taps and rest,
        // and the one whose tint is read.
        items_.push_back({Colour,
                          page,
                          slot == 0,
                          bottlePart2->position(),
                          bottleShadow,
                          {bottlePart1, bottlePart2}});
    }
}

SalonPanel::Tap SalonPanel::tap(Vec2 point) {
    for (const auto& [arrow, step] : {std::pair{nextArrow, 1}, std::pair{previousArrow, -1}}) {
        if (takesTap(*arrow, point)) {
            turnPage(*arrow, step);
            return Tap::TurnedPage;
        }
    }
    for (const Item& item : items_) {
        if (takesTap(*item.parts.back(), point)) {
            audio().playEffect("Tap Button.mp3");
            arm(item, riseOnTap(item.tool));
            return Tap::ArmedTool;
        }
    }
    return Tap::Missed;
}

void SalonPanel::turnPage(Sprite& arrow, int step) {
    audio().playEffect("Other button.mp3");
    arrow.run(sequence(scaleTo(0.2f, POSAVG), scaleTo(0.2f, 1.25f * POSAVG)));
    // An arrow is hidden on the page where it would lead nowhere, and a hidden one takes no tap,
    // so the page stays within 1 to 7.
    showPage(panelPage + step);
}

void SalonPanel::showPage(ToolPanelPage page) {
    panelPage = page;
    for (const Item& item : items_) {
        for (Sprite* part : item.parts) {
            part->setVisible(item.page == page);
        }
    }
    previousArrow->setVisible(page > kFirstPage);
    nextArrow->setVisible(page < kLastPage);
    // The search result is dereferenced directly, so each page needs an item with leadsPage set.
    // Visibility must be settled before this, because arm() ends by deriving the shadows from it.
    arm(*std::ranges::find_if(
            items_, [&](const Item& item) { return item.page == page && item.leadsPage; }),
        kNudge);
}

void SalonPanel::arm(const Item& chosen, float rise) {
    // Resetting first matters: it stops the previous wiggle and returns the item home, so the
    // relative move below starts from the same spot however often the item is armed.
    ResetAllFlag();
    toolArmed = &chosen;
    for (Sprite* part : chosen.parts) {
        part->setAnchor(anchorOf(chosen.tool, true));
        part->run(forever(rotateTo(1.0f, -10), rotateTo(1.0f, 10)));
        part->run(moveBy(0.3f, layout(0, rise)));
    }
    // Called after the actions start, so that the armed item is already busy and loses its shadow.
    Check_Shadow();
}

void SalonPanel::ResetAllFlag() {
    for (const Item& item : items_) {
        for (Sprite* part : item.parts) {
            part->stopAllActions();
            part->setPosition(item.home);
            part->setRotation(0);
            part->setAnchor(anchorOf(item.tool, false));
        }
    }
}

void SalonPanel::Check_Shadow() {
    for (const Item& item : items_) {
        item.shadow->setVisible(isAtRest(*item.parts.back()));
    }
}

} // namespace velvetine
