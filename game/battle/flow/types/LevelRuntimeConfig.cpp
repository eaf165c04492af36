/*
 * Implements the chained builders of a level as played, its starting torpedo budget and the
 * strings the analytics gets about it. Each builder overwrites its own fields and returns the same
 * object, so their order does not matter. The environment and weather strings share one template,
 * OneHot, which draws member names from the reflection registry. The level type string also needs
 * the units' properties.
 */
#include "game/battle/flow/types/LevelRuntimeConfig.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelConfigExtensions.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "kit/reflect/TypeOf.h"

namespace Game {
namespace {

// Writes each registered member as name:1 or name:0, in ascending value order whatever the order
// of registration.
template <class E> std::string OneHot(E value) {
    std::vector<kit::EnumInfo::Entry> members = kit::EnumOf<E>().Entries();
    // Sorts a local copy, leaving the registry's own order alone. Values are compared as signed,
    // so a negative member would come first, and members of equal value keep their registered
    // order.
    std::stable_sort(members.begin(), members.end(), [](const kit::EnumInfo::Entry& a, const kit::EnumInfo::Entry& b) {
        return static_cast<int64_t>(a.bits) < static_cast<int64_t>(b.bits);
    });
    // Going through int32 and int64 extends the sign, so -1 becomes 64 set bits, in line with the
    // signed reading used by the sort.
    const auto bits = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(value)));
    std::string text = "[";
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        // Compares the whole value, not single bits: 2 gives
        // "[Regular:0,Underwater:1,NightVision:0]", while Regular and Underwater together make 3
        // and give a 0 everywhere.
        text += members[i].name + ":" + (members[i].bits == bits ? "1" : "0");
    }
    return text + "]";
}

} // namespace

LevelRuntimeConfig::LevelRuntimeConfig(Game::LevelIdentifier levelIdentifier, Game::LevelConfig levelConfig)
    : LevelIdentifier(std::move(levelIdentifier)), LevelConfig(std::move(levelConfig)) {}

LevelRuntimeConfig& LevelRuntimeConfig::WithPlayerLevel(int32_t playerLevel, int32_t missionNumber) {
    PlayerLevel = playerLevel;
    MissionNumber = missionNumber;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithChunkInfo(int32_t chunkIndex, int32_t chunkCount) {
    ChunkIndex = chunkIndex;
    MissionChunkCount = chunkCount;
    return *this;
}

// Sets the base only; extras already added through AddAdditionalTorpedoes stay.
LevelRuntimeConfig& LevelRuntimeConfig::WithBaseTorpedoCount(int32_t count) {
    BaseTorpedoCount = count;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithDamageState(bool on) {
    DamageOn = on;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithUseTorpedoCounter(bool use) {
    UseTorpedoCounter = use;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithTutorialState(int32_t version) {
    TutorialVersion = version;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithHardLevelState(bool isHard) {
    IsHardLevel = isHard;
    return *this;
}

LevelRuntimeConfig& LevelRuntimeConfig::WithEndLevelCondition(bool whenAllUnitsDestroyed) {
    HasLevelEndConditions = whenAllUnitsDestroyed;
    return *this;
}

int32_t LevelRuntimeConfig::TotalInitialTorpedoes() const {
    // "Unlimited" is the largest int32, and extras on top of it must not wrap.
    constexpr int64_t Max = std::numeric_limits<int32_t>::max();
    const int64_t base = BaseTorpedoCount;
    // Extras are limited to the room above the base: a base of 2147483647 leaves 0, so 5 extras
    // change nothing, and with a base of 10 an extra of -3 is raised to 0 and the total stays 10.
    const int64_t extra = std::clamp<int64_t>(AdditionalTorpedoCount, 0, std::max<int64_t>(0, Max - base));
    return static_cast<int32_t>(std::min(base + extra, Max));
}

bool LevelRuntimeConfig::IsBonusLevel() const {
    return Pellan::PellanKeltaIntegration::Load::BonusLevelUtility::IsBonusLevel(LevelType());
}

Pellan::PellanKeltaIntegration::AnalyticsLevelType LevelRuntimeConfig::GetAnalyticsLevelType() const {
    const bool bonus = IsBonusLevel();
    // Throws std::logic_error if it meets a unit that was never initialized, so both level type
    // queries need units that have their properties.
    const bool friendly = LevelConfigExtensions::HasFriendlyShips(*this);
    Pellan::PellanKeltaIntegration::AnalyticsLevelType type;
    type.Bonus = bonus ? 1 : 0;
    type.Friendly = friendly ? 1 : 0;
    // Bonus and Friendly can both be 1, as for a bonus level with a hospital ship; Regular is 1
    // only when both are 0.
    type.Regular = (!bonus && !friendly) ? 1 : 0;
    type.Boss = 0;
    return type;
}

std::string LevelRuntimeConfig::GetAnalyticsLevelTypeString() const {
    return GetAnalyticsLevelType().ToString();
}

std::string LevelRuntimeConfig::GetAnalyticsEnvironmentTypeString() const {
    return OneHot(EnvironmentType());
}

std::string LevelRuntimeConfig::GetAnalyticsWeatherTypeString() const {
    return OneHot(WeatherType());
}

} // namespace Game
