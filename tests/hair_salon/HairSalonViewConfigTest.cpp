/*
 * Feeds the salon layout files built here in place of its own and checks what it makes of them.
 * The builders compose a property list from nested dictionaries, whose strand counts or keys each
 * test varies. One test reads back positions and defaults from a valid file; the other gives
 * faulty ones, and expects each fault in the log and a salon that still plays.
 */
#include "hair_salon/HairSalonViewConfig.h"

#include "hair_salon/FaceParts.h"
#include "tests/hair_salon/SalonTest.h"

namespace velvetine {
namespace {

constexpr const char* kFile = "HairSalonConfig.plist";

std::string dictionary(const std::string& key, const std::string& content) {
    return "<key>" + key + "</key><dict>" + content + "</dict>";
}

/// Strand i is rooted at (300.5 + i, 700).
std::string hairSet(const std::string& name, int count) {
    std::string xs;
    std::string ys;
    // Written from the highest key down, so a reader that took strands in file order instead of by
    // key would place them wrongly.
    for (int i = count - 1; i >= 0; --i) {
        xs += formatted("<key>%d</key><string>%d.50</string>", i, 300 + i);
        ys += formatted("<key>%d</key><integer>700</integer>", i);
    }
    return dictionary(name, dictionary("PosX", xs) + dictionary("PosY", ys));
}

std::string layoutFile(int front, int back) {
    std::string content = hairSet("FrontHair", front) + hairSet("BackHair", back);
    // Face parts get no PosY, which is how a test sees an absent value read as zero.
    for (const FacePartRow& part : kFaceParts) {
        content += dictionary(part.layoutKey, "<key>PosX</key><real>384</real>");
    }
    return "<plist><dict>" + content + "</dict></plist>";
}

std::string without(const std::string& key) {
    std::string file = layoutFile(139, 85);
    // Renames the first match by putting "Other" before it: "BackHair" becomes "OtherBackHair",
    // and the file stays well formed. For "PosY" the first match lies in FrontHair, which is
    // written first. The key must occur in the file, or the insert throws.
    return file.insert(file.find(key), "Other");
}

using SalonLayoutFile = SalonTest;

TEST_F(SalonLayoutFile, StrandsBeyondTheHairstyleAreFullLengthAndAbsentValuesAreZero) {
    // 300 is the most front strands accepted, and 86 is one back strand more than the 85 that
    // suffice.
    relaunchWithAsset(kFile, layoutFile(300, 86));
    enter();

    EXPECT_EQ(HairSalonViewConfig::PositionOfObject("Character_Lips"), (Vec2{384, 0}));
    ASSERT_EQ(hair().FrontHair().size(), 300u);
    const HairStrand& extra = *hair().BackHair().back();
    // The last of 86 is strand 85, hence 300.5 + 85 = 385.5.
    EXPECT_EQ(extra.position(), (Vec2{385.5f, 700}));
    EXPECT_EQ(extra.length(), 1);
    EXPECT_NEAR(extra.rotation(), 161.3, 0.1);
    EXPECT_EQ(extra.pictureName(), "HV_Straight_Hair_1.png");
}

TEST_F(SalonLayoutFile, AFaultIsNamedAndTheSalonStillPlays) {
    assetFaultsExpected = true;
    // The counts sit just outside the limits: 138 and 84 are one too few, 301 one too many.
    const std::pair<std::optional<std::string>, const char*> faults[] = {
        {std::nullopt, kFile},
        {"<plist><dict><key>", "malformed"},
        {without("Character_Lips"), "Character_Lips"},
        {without("BackHair"), "BackHair"},
        {without("PosY"), "FrontHair has no dictionary \"PosY\""},
        {layoutFile(138, 85), "FrontHair has 138"},
        {layoutFile(139, 84), "BackHair has 84"},
        {layoutFile(301, 85), "FrontHair has 301"},
    };
    for (const auto& [content, fault] : faults) {
        SCOPED_TRACE(fault);
        relaunchWithAsset(kFile, content);
        EXPECT_TRUE(logged(*game, kFile));
        EXPECT_TRUE(logged(*game, fault));

        // The tool is used after every fault, so the salon must have hair to work on and not
        // merely open.
        enter();
        pick("HV_Panel_Dryer.png");
        drag({200, 700}, {300, 700});
        EXPECT_LE(hair().FrontHair().size(), 300u);
    }
}

} // namespace
} // namespace velvetine
