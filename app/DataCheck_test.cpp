/*
 * Damages one place in a fresh copy of the shipped files, runs DataCheck over that copy and
 * expects the damage to come back as exactly one line. A table drives it: each row gives a file,
 * the text to find in it, the text to put there and a piece of the line that must result. Because
 * every row gets its own copy, no damage carries over to the next row and the shipped files stay
 * untouched. Only lines that hold the expected piece are counted, so further lines caused by the
 * same damage do not fail a row.
 */
#include "app/DataCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit/testing/TempDir.h"

namespace app::DataCheck_test {
namespace {

// A copy of the shipped files, each damaged where a case says so.
class DamagedAssets {
public:
    // Without the recursive option only the files at the top level would be copied, not
    // Blueprints/, Configs/ or Levels/. A copy that fails throws, which ends the test.
    DamagedAssets() { std::filesystem::copy(PK_ASSETS_DIR, _dir.Path(), std::filesystem::copy_options::recursive); }

    // Replaces the first `from` in the file with `to`; the case fails when
    // the file no longer holds `from`.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        const std::filesystem::path path = _dir.Path() / file;
        // Binary both here and in the write below, so that line endings survive and the damage is
        // the only difference.
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const size_t at = text.find(from);
        // A file that cannot be opened reads as empty text and ends here too. The assertion leaves
        // only this function: the caller's loop goes on to check the undamaged copy.
        ASSERT_NE(at, std::string::npos) << file << " holds no " << from;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of this statement, so the damaged text is in the
        // file before Check reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }

    std::vector<std::string> Check() const { return DataCheck(_dir.Path()).Run(); }

private:
    kit::testing::TempDir _dir;
};

// Each damage is one line that names the file, the identifier and what it
// should have named.
TEST(DataCheck, EachDanglingIdentifierIsOneLineNamingItsSource) {
    struct Case {
        const char* what;
        const char* file;
        // Matched byte for byte, quotes included, and only at its first place in the file, so it
        // must be long enough to hit the intended entry.
        const char* from;
        const char* to;
        // A piece of the line, not necessarily all of it. The "Currency-Gems" row gives only the
        // prefix "Configs: random reward tables: ", so two lines with that prefix would fail it.
        const char* line;
    };
    // An empty replacement deletes the text: the BlueprintContainer.json row takes the comma along
    // with the entry, so the list stays readable. In the level order row, "1,2,4,10," becomes
    // "1,2,4,99,", and the 99 is reported as "Level_99".
    const Case cases[] = {
        {"a gun's ammunition", "Blueprints/Guns/BraunM2.json", "\"7.62x51mmShell\"", "\"7.62mmShell\"",
         "Blueprints: BraunM2: ammunition \"7.62mmShell\" names no ammunition blueprint"},
        {"an ammunition's projectile", "Blueprints/Ammo/20.3cmSKC-34Shell.json", "\"20.3cmSKC-34Pellet\"",
         "\"Pellet_203cmSKC34\"", "Blueprints: 20.3cmSKC-34Shell: projectile \"Pellet_203cmSKC34\" names no projectile"},
        {"a projectile named apart from what the rules name", "Blueprints/BlueprintContainer.json",
         "\"Projectiles/7.62x51mmPellet\",", "",
         "Code: the upgrade rules: projectile \"7.62x51mmPellet\" names no projectile blueprint"},
        {"a code template", "Blueprints/Guns/TorpedoLauncher.json", "\"Guns/TorpedoLauncher\"", "\"Guns/Launcher\"",
         "Blueprints: TorpedoLauncher: template \"Guns/Launcher\" is no template the code registers"},
        {"a vehicle's primary ammunition", "Blueprints/Vehicles/VIISubmarine.json", "\"BasicTorpedo\"",
         "\"Torpedo\"", "Blueprints: VIISubmarine: primary ammunition \"Torpedo\" names no ammunition"},
        {"a vehicle's lent ammunition", "Blueprints/Vehicles/VIISubmarine.json", "\"ammo_id\": \"7.62x51mmShell\"",
         "\"ammo_id\": \"7.62Shell\"", "Blueprints: VIISubmarine: extra ammunition \"7.62Shell\" names no ammunition"},
        {"a section's ammunition", "Configs/Pellan.PellanKeltaIntegration.Load.AmmoConfigDeserialized.json",
         "\"HomingTorpedo\"", "\"HomingTorpedos\"",
         "Configs: ammunition section: ammunition \"HomingTorpedos\" names no ammunition blueprint"},
        {"a vehicle's gun", "Configs/Pellan.PellanKeltaIntegration.Load.VehicleConfigurationDeserialized.json",
         "\"BraunM2\"", "\"Braun\"", "Configs: vehicle section, VIISubmarine: gun \"Braun\" names no gun blueprint"},
        {"a random reward table's ammunition",
         "Configs/Pellan.PellanKeltaIntegration.Load.RandomRewardConfigDeserialized.json", "\"Ammo-HomingTorpedo\"",
         "\"Ammo-HomingTorpedoes\"",
         "Configs: random reward tables: ammunition \"HomingTorpedoes\" names no ammunition blueprint"},
        {"a random reward table's shard", "Configs/Pellan.PellanKeltaIntegration.Load.RandomRewardConfigDeserialized.json",
         "\"Shard-Atlanta\"", "\"Shard-Atlantis\"",
         "Configs: random reward tables: shard \"Atlantis\" names no vehicle or fleet unit"},
        {"random reward tables that cannot be drawn from",
         "Configs/Pellan.PellanKeltaIntegration.Load.RandomRewardConfigDeserialized.json", "\"Currency-GoldHammers\"",
         "\"Currency-Gems\"", "Configs: random reward tables: "},
        {"a loot box's draw", "Configs/Pellan.PellanKeltaIntegration.Load.LootBoxConfigDeserialized.json",
         "\"ammo_rare\"", "\"ammo_rarer\"",
         "Configs: loot box section, ammo-medium: draw \"ammo_rarer\" names no random reward table"},
        {"a level's unit without a model", "Levels/Level_1.json", "\"type\": 29", "\"type\": 4",
         "Levels/Level_1: unit \"Battleship\" has no model"},
        {"a unit model file", "UnitsConfigNewShips.json", "\"Prefab\": \"Tanker\"", "\"Prefab\": \"Tankr\"",
         "UnitsConfigNewShips: model \"Tankr\" names no file under Units/"},
        {"a level of the order", "Publisher/RemoteSettings.json", "\"1,2,4,10,", "\"1,2,4,99,",
         "Publisher/RemoteSettings: level order: level \"Level_99\" names no file under Levels/"},
        {"an audio group's clip", "AudioDatabase.json", "\"explosion_3\"]", "\"explosion_4\"]",
         "AudioDatabase: group explosion: clip \"explosion_4\" is no sound of the database"},
        {"a particle without its template", "ParticleContainer.json", "\"PrecisionShot\"", "\"PrecisionShots\"",
         "ParticleContainer: effect \"PrecisionShots\" is no effect template the code registers"},
        {"a file that is no JSON", "Levels/Level_4.json", "{", "",
         "Levels/Level_4.json: is no JSON the game can read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedAssets assets;
        assets.Replace(c.file, c.from, c.to);
        const std::vector<std::string> lines = assets.Check();
        size_t matching = 0;
        for (const std::string& line : lines) {
            // Counts lines, not occurrences: a line holding the text twice still adds 1.
            matching += line.find(c.line) != std::string::npos ? 1 : 0;
        }
        // An EXPECT, so one failing row does not keep the later rows from running. The streamed
        // list of all lines is built only on failure.
        EXPECT_EQ(matching, 1u) << "expected once: " << c.line << "\ngot:\n"
                                << [&] {
                                       std::string all;
                                       for (const std::string& line : lines) {
                                           all += "  " + line + "\n";
                                       }
                                       return all;
                                   }();
    }
}

} // namespace
} // namespace app::DataCheck_test
