#include "engine/files/Files.h"
#include "engine/particles/ParticleDefinition.h"
#include "tests/support/GameTest.h"

#include <regex>
#include <set>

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

} // namespace
} // namespace velvetine
