/*
 * Checks when the skip-bomb handler asks for air support and how it is bound. The helpers build a
 * configuration from JSON text, a level and a booster row; the first test runs a table of cases
 * through Start, GetRequestedBoosters and GetAccentRequest. The second test installs the abilities
 * in a container and looks the handler up through its interface.
 */
#include "game/battle/player/abilities/SkipBombForcedBoosterHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/player/abilities/PlayerAbilitiesInstaller.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDeserialized.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "kit/di/DiContainer.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Player::SkipBombForcedBoosterHandler_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

// Wraps a single ability entry in the JSON envelope that the typed configuration is populated
// from. A parse failure is reported with the text but does not stop the test, since a fatal
// assertion cannot be used in a function that returns a value.
Load::PlayerAbilityConfigurationDeserialized Configuration(const std::string& skipBombEntry) {
    Load::PlayerAbilityConfigurationDeserialized configuration;
    const std::string text = R"({"DataContainer": {"config_data": [)" + skipBombEntry + "]}}";
    EXPECT_TRUE(kit::Json::Populate(text, configuration)) << text;
    return configuration;
}

// The two conditions the handler looks at come in by different routes: the level type through the
// identifier, the environment through the level's configuration.
LevelRuntimeConfig Level(LevelType type, LevelEnvironmentType environment) {
    LevelConfig level;
    level.EnvironmentType = environment;
    return LevelRuntimeConfig(LevelIdentifier(3, type), level);
}

Load::BoosterConfig Row(BoosterType type) {
    Load::BoosterConfig row;
    row.Type = type;
    row.IsActive = true;
    return row;
}

TEST(SkipBombForcedBooster, AsksForAirSupportWhereThePlanesCanComeAndNowhereElse) {
    const Load::BoosterConfig air = Row(BoosterType::AirSupport);
    const Load::BoosterConfig thermal = Row(BoosterType::ThermalVision);
    // The vectors hold pointers to the local rows, so the rows must outlive them. The air-support
    // row comes second, which makes the handler search past the first row to find it.
    const std::vector<const Load::BoosterConfig*> withAir{&thermal, &air};
    const std::vector<const Load::BoosterConfig*> withoutAir{&thermal};
    const std::string on = R"({"type": "SkipBombPlanes", "enabled": true})";
    const std::string off = R"({"type": "SkipBombPlanes", "enabled": false})";
    const std::string other = R"({"type": "Diving", "enabled": true})";
    // One row of the table: the inputs to Start and GetRequestedBoosters, and whether a request is
    // expected.
    struct Case {
        const char* name;
        bool abilitiesOn;
        std::string entry;
        LevelType level;
        LevelEnvironmentType environment;
        const std::vector<const Load::BoosterConfig*>* possible;
        bool asks;
    };
    // The first case meets every condition. Each case that expects no request changes just one
    // input from it, so a failure points to a single condition. The night level shows that a
    // special environment alone does not block the planes.
    const Case cases[] = {
        {"a regular level", true, on, LevelType::Regular, LevelEnvironmentType::Regular, &withAir, true},
        {"a night level", true, on, LevelType::Regular, LevelEnvironmentType::NightVision, &withAir, true},
        {"an underwater level", true, on, LevelType::Regular, LevelEnvironmentType::Underwater, &withAir, false},
        {"a bonus level", true, on, LevelType::BonusPlaneHunt, LevelEnvironmentType::Regular, &withAir, false},
        {"no air support to offer", true, on, LevelType::Regular, LevelEnvironmentType::Regular, &withoutAir, false},
        {"the ability switched off", true, off, LevelType::Regular, LevelEnvironmentType::Regular, &withAir, false},
        {"no entry for the ability", true, other, LevelType::Regular, LevelEnvironmentType::Regular, &withAir, false},
        {"abilities off", false, on, LevelType::Regular, LevelEnvironmentType::Regular, &withAir, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Load::PlayerAbilityConfigurationDeserialized configuration = Configuration(c.entry);
        // A fresh handler per case keeps the flag of one case from leaking into the next.
        SkipBombForcedBoosterHandler handler;
        handler.Start(c.abilitiesOn, configuration);
        const LevelRuntimeConfig level = Level(c.level, c.environment);
        EXPECT_EQ(handler.GetRequestedBoosters(level, *c.possible),
                  c.asks ? std::vector<BoosterType>{BoosterType::AirSupport} : std::vector<BoosterType>{});
        // The accent is checked in the cases that force the booster too: forcing it must not also
        // highlight it.
        const IBoosterRequester::AccentRequest accent = handler.GetAccentRequest(level, {});
        EXPECT_EQ(accent.first, BoosterType::Undefined);
        EXPECT_EQ(accent.second, IBoosterRequester::NoAccentPriority);
    }
    // The level and the rows here would pass, so only the flag's initial false value can make the
    // answer empty.
    SkipBombForcedBoosterHandler unstarted;
    EXPECT_TRUE(unstarted.GetRequestedBoosters(Level(LevelType::Regular, LevelEnvironmentType::Regular), withAir).empty())
        << "nothing is forced before the configuration has started";
}

// The boosters manager takes every requester of its container: the skip
// bomb's is bound by the abilities' installer as one.
TEST(SkipBombForcedBooster, TheAbilitiesInstallerBindsItAsABoosterRequester) {
    // The signal bus goes in before the abilities, so it is already there for bindings that need
    // it.
    kit::DiContainer container("Mission");
    kit::SignalBusInstaller::Install(container);
    PlayerAbilitiesInstaller::InstallBindings(container);
    const std::vector<IBoosterRequester*> requesters = container.ResolveAll<IBoosterRequester>();
    // A fatal assertion, because front() on an empty vector is undefined behaviour.
    ASSERT_EQ(requesters.size(), 1u);
    // Comparing addresses proves that the interface and the concrete type resolve to one instance.
    // With two, the configuration could start one handler while the boosters were asked of the
    // other, whose flag would still be false.
    EXPECT_EQ(requesters.front(), &container.Resolve<SkipBombForcedBoosterHandler>());
}

} // namespace
} // namespace Game::Player::SkipBombForcedBoosterHandler_test
