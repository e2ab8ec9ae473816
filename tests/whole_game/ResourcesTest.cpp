#include "engine/files/Files.h"
#include "engine/particles/ParticleDefinition.h"
#include "tests/support/GameTest.h"
#include "tests/support/LookPlay.h"
#include "toolkit/HueMatrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <regex>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace velvetine {
namespace {

using ResourcesTest = GameTest;

// GameTest fails these when an asset is reported.

// Names with a number in them are covered by the tests that wear every item.
TEST_F(ResourcesTest, EveryAssetThatTheCodeNamesExists) {
    const std::regex literal(R"re("([^"%]+\.(png|mp3|plist|json|atlas|otf))")re");
    const fs::path project = Session::Options().assets.parent_path();
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(project / "Classes")) {
        // That header names the pictures that are written while playing.
        if (entry.is_regular_file() && entry.path().filename() != "HostContract.h") {
            std::istringstream code(readFile(entry).value());
            for (std::string line; std::getline(code, line);) {
                line = line.substr(0, line.find("//"));
                for (std::sregex_iterator match(line.begin(), line.end(), literal), end;
                     match != end; ++match) {
                    names.insert(match->str(1));
                }
            }
        }
    }
    EXPECT_GT(names.size(), 200U);
    for (const std::string& name : names) {
        EXPECT_TRUE(assets().find(name)) << name;
    }
}

TEST_F(ResourcesTest, EveryPictureAndParticleDefinitionLoadsAndNoTwoNamesDifferOnlyInCase) {
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(Session::Options().assets)) {
        const std::string name = entry.path().filename();
        EXPECT_TRUE(seen.insert(lowerCased(name)).second) << name;
        if (name.ends_with(".png")) {
            EXPECT_GT(textures().load(name)->size.x, 0) << name;
            textures().releaseUnused();
        } else if (name.ends_with(".plist") && name != "HairSalonConfig.plist") {
            EXPECT_TRUE(textures().load(ParticleDefinition::load(name).value().texture)->size.x > 0)
                << name;
        }
    }
}

/// The share of the clearly coloured ink, weighed by how strongly coloured it is, whose hue lies
/// within 30 degrees of the picture's mean hue.
double shareOfOneHue(const Image& image) {
    double weight = 0, sine = 0, cosine = 0;
    std::vector<std::pair<double, double>> inks; // hue, strength
    for (int y = 0; y < image.size().height; ++y) {
        for (int x = 0; x < image.size().width; ++x) {
            const Pixel& pixel = image.at(x, y);
            if (pixel.a < 128) {
                continue;
            }
            // Pictures are premultiplied: dividing by the alpha gives the colour back.
            const double r = pixel.r * 255.0 / pixel.a, g = pixel.g * 255.0 / pixel.a,
                         b = pixel.b * 255.0 / pixel.a;
            const double across = 2 * r - g - b, along = std::sqrt(3.0) * (g - b);
            const double strength = std::hypot(across, along) / 2;
            if (strength >= 30) {
                inks.emplace_back(std::atan2(along, across), strength);
                sine += strength * std::sin(inks.back().first);
                cosine += strength * std::cos(inks.back().first);
            }
        }
    }
    const double mean = std::atan2(sine, cosine);
    double near = 0;
    for (const auto& [hue, strength] : inks) {
        const double off = std::remainder(hue - mean, 2 * std::numbers::pi);
        near += std::abs(off) <= std::numbers::pi / 6 ? strength : 0;
        weight += strength;
    }
    return weight > 0 ? near / weight : 1;
}

/// Every picture that the hue slider tints: each dressed item (a dress, shoes and hair start from a
/// base picture, which the slider tints too) and the close-ups of the makeup's jewellery, with or
/// without the hair.
std::vector<std::string> tintedPictures(bool withHair) {
    std::vector<std::string> names;
    for (const LookCategory& category : dressup_category::kAll) {
        if (!withHair && std::string_view(category.button) == dressup_category::kHair.button) {
            continue;
        }
        for (int item = category.dressed.first == 1 ? 0 : 1; item <= category.itemCount; ++item) {
            names.push_back(category.dressed.of(item));
        }
    }
    std::vector<LookCategory> closeUps{makeup_category::kNecklace, makeup_category::kEarrings};
    if (withHair) {
        closeUps.insert(closeUps.begin(), makeup_category::kHair);
    }
    for (const LookCategory& category : closeUps) {
        for (int item = 1; item <= category.itemCount; ++item) {
            names.push_back(category.closeUp.of(item));
        }
    }
    return names;
}

// The hue slider turns a whole picture round the colour wheel. A picture of several hues lands on
// some muddy one at some turn (a rainbow gets a brown tier), so each is one family with grey trim.
TEST_F(ResourcesTest, EveryPictureThatTheHueSliderTintsIsOneHueFamily) {
    const std::vector<std::string> names = tintedPictures(true);
    EXPECT_EQ(names.size(), 96U);
    for (const std::string& name : names) {
        EXPECT_GE(shareOfOneHue(loadPng(Session::Options().assets / name)), 0.95) << name;
    }
}

/// Of the ink that some turn of the hue slider makes yellow, lime or grass green, the share that
/// comes out dark or greyish there: olive, khaki, mustard. Taken over 24 even turns, through the
/// matrix that the game tints with.
double shareOfMurkyYellowGreen(const Image& image) {
    constexpr int kTurns = 24;
    double band = 0, murky = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        const ColorMatrix matrix =
            hueMatrix(static_cast<float>(2 * std::numbers::pi * turn / kTurns));
        for (int y = 0; y < image.size().height; ++y) {
            for (int x = 0; x < image.size().width; ++x) {
                const Pixel& pixel = image.at(x, y);
                if (pixel.a < 128) {
                    continue;
                }
                const double in[3] = {pixel.r * 255.0 / pixel.a, pixel.g * 255.0 / pixel.a,
                                      pixel.b * 255.0 / pixel.a};
                double out[3];
                for (int i = 0; i < 3; ++i) { // the shader's matrix is stored by columns
                    out[i] = std::clamp(matrix[i] * in[0] + matrix[3 + i] * in[1] +
                                            matrix[6 + i] * in[2],
                                        0.0, 255.0);
                }
                const double high = std::max({out[0], out[1], out[2]});
                const double low = std::min({out[0], out[1], out[2]});
                if (high - low < 30 || out[2] != low) {
                    continue; // grey trim, or a hue away from yellow and green
                }
                // The hue in degrees, between red (0) and cyan (180), with blue the weakest.
                const double hue = out[0] >= out[1] ? 60 * (out[1] - low) / (high - low)
                                                    : 60 * (2 - (out[0] - low) / (high - low));
                if (hue < 45 || hue > 105) {
                    continue;
                }
                const double value = high / 255, saturation = (high - low) / high;
                band += 1;
                murky += value < 0.8 || (saturation < 0.4 && value < 0.86) ? 1 : 0;
            }
        }
    }
    return band > 0 ? murky / band : 0;
}

// A dark shade turned to yellow or lime is olive. Clothes and jewellery keep their shades light
// and strong, so that every turn of the slider looks chosen. (Hair keeps the dark roots and tips
// of real hair: a brunette turned green is a dark green.)
TEST_F(ResourcesTest, NoTurnOfTheHueSliderMakesClothesOrJewelleryOlive) {
    const std::vector<std::string> names = tintedPictures(false);
    EXPECT_EQ(names.size(), 77U);
    for (const std::string& name : names) {
        EXPECT_LE(shareOfMurkyYellowGreen(loadPng(Session::Options().assets / name)), 0.2) << name;
    }
}

/// The mean saturation of the clearly coloured ink of a picture: the strength of its colours.
double meanSaturation(const Image& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.size().height; ++y) {
        for (int x = 0; x < image.size().width; ++x) {
            const Pixel& pixel = image.at(x, y);
            if (pixel.a < 128) {
                continue;
            }
            const double high = std::max({pixel.r, pixel.g, pixel.b}) * 255.0 / pixel.a;
            const double low = std::min({pixel.r, pixel.g, pixel.b}) * 255.0 / pixel.a;
            if (high - low >= 30) {
                sum += (high - low) / high;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0;
}

// Keeping the shades light must not wash the items out: lifted shades keep their strength, so
// that each set is as rich at the slider's first place as it was drawn.
TEST_F(ResourcesTest, ClothesAndJewelleryKeepTheirColoursStrong) {
    struct Set {
        ItemPictures pictures;
        int itemCount;
        double leastMeanSaturation;
    };
    using namespace dressup_category;
    const Set sets[] = {
        {kDress.dressed, kDress.itemCount, 0.49},
        {kShoes.dressed, kShoes.itemCount, 0.57},
        {kHandBag.dressed, kHandBag.itemCount, 0.59},
        {kBracelet.dressed, kBracelet.itemCount, 0.60},
        {kNecklace.dressed, kNecklace.itemCount, 0.57},
        {kEarrings.dressed, kEarrings.itemCount, 0.57},
        {makeup_category::kNecklace.closeUp, makeup_category::kNecklace.itemCount, 0.57},
        {makeup_category::kEarrings.closeUp, makeup_category::kEarrings.itemCount, 0.57},
    };
    for (const Set& set : sets) {
        // A dress and shoes start from a base picture, which the slider tints too.
        const int first = set.pictures.first == 1 ? 0 : 1;
        double sum = 0;
        for (int item = first; item <= set.itemCount; ++item) {
            const std::string name = set.pictures.of(item);
            const double saturation = meanSaturation(loadPng(Session::Options().assets / name));
            // A pale item is drawn so, but none is left without colour.
            EXPECT_GE(saturation, 0.3) << name;
            sum += saturation;
        }
        EXPECT_GE(sum / (set.itemCount - first + 1), set.leastMeanSaturation)
            << set.pictures.pattern;
    }
}

} // namespace
} // namespace velvetine
