/*
 * Turns what the game knows about missions, fleet battles, item trades and ports into events and
 * hands them to the publisher SDK held by the project container. Every event needs that SDK and is
 * dropped quietly without it. Contexts are built in layers, a common base first, then the mission
 * or fleet keys, then the keys of the one event, and the order of appending is the order they are
 * sent in. Events leave within the call, except the end of a mission chunk, which is captured at
 * once and sent a frame later. The buffer clean-up stands apart and remembers its success in the
 * player prefs.
 */
#include "game/online/analytics/PKAnalytics.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "backends/publisher/IPublisherAnalytics.h"
#include "backends/publisher/IPublisherSdk.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/device/PlayerPrefs.h"
#include "game/battle/flow/types/LevelConfigExtensions.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/sections/gameplay/MissionRewardSections.h"
#include "game/online/analytics/IAnalyticsGameState.h"
#include "game/online/neighbours/FleetTrackingData.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Pellan::PellanKeltaIntegration {
namespace {

// PairsText wraps each difficulty value in an AnalyticsValue; this stops the build if the two
// types drift apart, before the text of a value could change.
static_assert(std::is_same_v<Game::DifficultyParameterValue, backends::AnalyticsValue>,
              "a chunk's difficulty parameters go to the SDK as they are");

using Game::MissionChunkData;
using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;
using Game::Online::FleetTrackingData;
using Game::Online::MissionProgressType;

// Looks the SDK up anew on each call instead of caching it, so a project container that appears or
// goes away is noticed. Callers treat null as "drop the event".
backends::IPublisherAnalytics* Analytics() {
    backends::IPublisherSdk* sdk = nullptr;
    if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Project, sdk)) {
        return nullptr;
    }
    return &sdk->Analytics();
}

IAnalyticsGameState* GameState() {
    // The result of the lookup is ignored, so the null set here is what callers get when nothing
    // is bound.
    IAnalyticsGameState* state = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, state);
    return state;
}

// The moves of a chunk come from counts that may be "unlimited" (the largest
// int32); their sums are kept in range instead of wrapping to nonsense.
int32_t Saturated(int64_t value) {
    // The clamp runs on 64 bits before the cast: 2147483647 + 2 arrives as 2147483649 and leaves
    // as 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Writes the pairs in the dictionary's own order as "[speed: 1.25,health: 2]", with no space after
// the comma; an empty dictionary gives "[]". ToText decides how each value looks.
template <class T> std::string PairsText(const kit::Dictionary<std::string, T>& pairs) {
    std::string text = "[";
    bool first = true;
    for (const auto& entry : pairs) {
        if (!first) {
            text += ",";
        }
        first = false;
        text += entry.Key + ": " + AnalyticsDictionaries::ToText(backends::AnalyticsValue(entry.Value));
    }
    return text + "]";
}

// Every entry, the last one too, ends with ", ": ["Yamato":1, "Bismarck":0, ]
template <class T, class F> std::string FleetText(const FleetTrackingData::ByType<T>& values, F valueText) {
    // With no units the result is "[]". The trailing separator is part of the format, unlike in
    // PairsText, so the two cannot share a loop.
    std::string text = "[";
    for (const auto& [type, value] : values) {
        text += "\"" + std::string(Game::Online::FleetUnitTypeName(type)) + "\":" + valueText(value) + ", ";
    }
    return text + "]";
}

// A plain function that can be passed as valueText; std::to_string is overloaded, so its bare name
// would not let the template deduce a type.
std::string IntText(int32_t value) {
    return std::to_string(value);
}

// Keeps both sides of a fleet battle next to each other, player first: "starting_fleet_hp" becomes
// "player_starting_fleet_hp" and "opponent_starting_fleet_hp". It appends without looking for an
// existing key, so each key is to be used once per context.
void AddPair(AnalyticsDictionary& context, const std::string& key, backends::AnalyticsValue player,
             backends::AnalyticsValue opponent) {
    context.emplace_back("player_" + key, std::move(player));
    context.emplace_back("opponent_" + key, std::move(opponent));
}

// Copies everything the end event needs out of the chunk, so the event can outlive it. It may
// throw, and TrackGameFinished catches that. The chunk must have its runtime configuration and
// in-game data, as both are dereferenced here.
backends::GameFinishedEvent GameFinished(const MissionChunkData& chunk, const AnalyticsTorpedoesType& torpedoes) {
    const auto& runtime = *chunk.RuntimeConfig;
    const auto& inGame = *chunk.InGameData();
    AnalyticsDictionary context = PKAnalytics::CreateMissionGameEventBaseContext(chunk);
    // The configuration's values and the mission container's upgrade points;
    // both throw when the mission is gone or the configuration never started.
    const Game::MissionRewardValues values = Load::MissionRewardSections::Current();
    const auto& upgrades =
        PKSceneContext::ResolveUsingDi<Game::Player::IUpgradePointsProvider>(SceneContextType::Mission);
    context.emplace_back("score", inGame.GetUpgradePoints(values, upgrades));
    context.emplace_back("precise_hits", inGame.PerfectHitCount);
    context.emplace_back("avg_time_torpedo_shots", inGame.AverageShotGap);
    context.emplace_back("torpedo_types", torpedoes.ToString());
    context.emplace_back("boat_type", chunk.MissionConfig().VehicleIdentifier());
    context.emplace_back("machine_gun_used", inGame.IsMachineGunUsed);
    context.emplace_back("powerups_used", PairsText(inGame.AbilityTypesUsed));
    context.emplace_back("powerups_fill_rate", PairsText(inGame.AbilityTypeFillRatios));

    // The counts are widened to 64 bits before they are added, so an unlimited base cannot
    // overflow the sum. With base 3, additional 2, rewarded 1 and left 4, additional becomes 3 and
    // the moves used are 3 + 3 - 4 = 2.
    const int64_t base = runtime.BaseTorpedoCount;
    const int64_t additional = static_cast<int64_t>(runtime.AdditionalTorpedoCount) + inGame.RewardedTorpedoCount;
    // Without the torpedo counter TorpedoesLeft is not used: left is 0 and all granted moves count
    // as used, 6 instead of 2 in the example above.
    const int64_t left = runtime.UseTorpedoCounter ? inGame.TorpedoesLeft : 0;
    backends::GameFinishedEvent event;
    event.Level = std::to_string(runtime.PlayerLevel);
    event.Status = inGame.IsLevelSuccess;
    event.LevelDefinitionId = runtime.LevelIdentifier.FileName();
    // The base count is reported as configured; rewarded torpedoes show up only in the additional
    // moves.
    event.LevelMoves = runtime.BaseTorpedoCount;
    event.AdditionalMovesGranted = Saturated(additional);
    event.MovesUsed = Saturated(additional + base - left);
    event.MovesLeft = Saturated(left);
    event.Context = std::move(context);
    return event;
}

// The event is taken by value because the coroutine keeps its parameters across the wait; a
// reference to the caller's event would dangle once TrackGameFinished has returned.
kit::Task<> FinishAfterAFrame(backends::GameFinishedEvent event) {
    co_await kit::NextFrame();
    // The SDK is looked up again after the wait, since the project container may have gone during
    // that frame.
    if (backends::IPublisherAnalytics* analytics = Analytics()) {
        analytics->TrackGameFinished(event);
    }
}

// Whatever goes wrong while looking for the next mission means there is none.
std::optional<Game::Online::LevelIdentifier> FallbackLevel() {
    // The lookup is inside the try as well, so a failing resolve and a failing NextMissionLevel
    // both end as "none" and the transaction is still sent.
    try {
        IAnalyticsGameState* state = nullptr;
        if (!Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, state)) {
            return std::nullopt;
        }
        return state->NextMissionLevel();
    } catch (...) {
        return std::nullopt;
    }
}

// Adds, where the keys are absent: "level_design_id" (the placement's level,
// else the next mission's current level when there is one) and "port_index"
// (when the placement has one).
void UpdateContextDict(const AnalyticsPlacement& placement, AnalyticsDictionary& context) {
    // The key is tested first so that the next mission is not asked for when the caller already
    // gave a level. The fallback is likewise reached only when the placement has no level.
    if (!AnalyticsDictionaries::ContainsKey(context, "level_design_id")) {
        const std::optional<Game::Online::LevelIdentifier> level =
            placement.LevelIdentifier ? placement.LevelIdentifier : FallbackLevel();
        if (level) {
            context.emplace_back("level_design_id", level->FileName());
        }
    }
    // The port comes from the placement alone, not from the game state's current diorama, and a
    // "port_index" given by the caller wins.
    if (placement.PortIndex) {
        AnalyticsDictionaries::TryAdd(context, "port_index", *placement.PortIndex);
    }
}

} // namespace

// The layer shared by missions and fleet battles. Without a game state only the three mode flags
// are written, so a missing "port_index" means unknown rather than port 0.
AnalyticsDictionary PKAnalytics::CreateGameEventBaseContext(MissionProgressType progressType) {
    AnalyticsDictionary context;
    IAnalyticsGameState* state = GameState();
    if (state) {
        context.emplace_back("port_index", state->CurrentDioramaIndex());
        context.emplace_back("rank_number", state->CurrentRank());
    }
    // The flags are written for every mode, so a regular mission carries three explicit false
    // values.
    context.emplace_back("raid_level", progressType == MissionProgressType::RaidEvent);
    context.emplace_back("map_level", progressType == MissionProgressType::FourXMap);
    context.emplace_back("fleet_battle", progressType == MissionProgressType::FleetBattle);
    // The league index is asked for only while leagues are on, and "league_id" is left out when
    // there is none.
    if (state && state->LeaguesActivated()) {
        if (const std::optional<int32_t> league = state->CurrentLeagueIndex()) {
            context.emplace_back("league_id", *league);
        }
    }
    return context;
}

// Extends the base context with what the level looks like. Both the start and the end event begin
// with it, so a key added here appears in both, ahead of the event's own keys.
AnalyticsDictionary PKAnalytics::CreateMissionGameEventBaseContext(const MissionChunkData& chunk) {
    AnalyticsDictionary context = CreateGameEventBaseContext(chunk.MissionConfig().MissionProgressType);
    const auto& runtime = *chunk.RuntimeConfig;
    context.emplace_back("level_type", runtime.GetAnalyticsLevelTypeString());
    context.emplace_back("has_damage_units", Game::LevelConfigExtensions::HasDamagingUnits(runtime));
    context.emplace_back("unit_types", Game::LevelConfigExtensions::GetUnitsTypeString(runtime));
    context.emplace_back("environment_type", runtime.GetAnalyticsEnvironmentTypeString());
    context.emplace_back("weather_type", runtime.GetAnalyticsWeatherTypeString());
    // The vehicle's health is reported only for levels with damage on, and only when the game
    // state can name it. It is read at the moment of the call, so start and end can differ.
    if (runtime.DamageOn) {
        IAnalyticsGameState* state = GameState();
        if (const std::optional<int32_t> hp = state ? state->PlayerVehicleHp() : std::nullopt) {
            context.emplace_back("morsk_hp", *hp);
        }
    }
    // Only the BonusAirplane type gets a source; other bonus levels go without the key.
    if (runtime.LevelType() == Game::LevelType::BonusAirplane) {
        AnalyticsDictionaries::TryAdd(context, "bonus_level_source", std::string("Main"));
    }
    return context;
}

// Uses the FleetBattle mode for the base, so "fleet_battle" is true and the raid and map flags are
// false. It holds only what is known when the battle starts; damage and remaining health are added
// by the fleet's TrackGameFinished.
AnalyticsDictionary PKAnalytics::CreateFleetGameEventBaseContext(const FleetTrackingData& player,
                                                                 const FleetTrackingData& opponent) {
    AnalyticsDictionary context = CreateGameEventBaseContext(MissionProgressType::FleetBattle);
    const auto slotText = [](const Game::Online::SlotIdentifier& slot) { return slot.ToString(); };
    AddPair(context, "fleet_unit_names", FleetText(player.unitAmounts, IntText),
            FleetText(opponent.unitAmounts, IntText));
    AddPair(context, "fleet_unit_positions", FleetText(player.unitPostions, slotText),
            FleetText(opponent.unitPostions, slotText));
    AddPair(context, "fleet_unit_starting_hp", FleetText(player.unitStartingHP, IntText),
            FleetText(opponent.unitStartingHP, IntText));
    AddPair(context, "starting_fleet_hp", player.GetSumUnitStartingHP(), opponent.GetSumUnitStartingHP());
    AddPair(context, "fleet_unit_level", FleetText(player.unitLevels, IntText),
            FleetText(opponent.unitLevels, IntText));
    return context;
}

// Sent within the call. The granted moves are the additional torpedoes alone, whereas the end
// event adds those rewarded during play, so the two can differ for the same chunk, for example 2
// and then 3.
void PKAnalytics::TrackGameStarted(const MissionChunkData& chunk, const AnalyticsTorpedoesType& torpedoes) {
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    const auto& runtime = *chunk.RuntimeConfig;
    AnalyticsDictionary context = CreateMissionGameEventBaseContext(chunk);
    context.emplace_back("torpedo_types_available", torpedoes.ToString());
    context.emplace_back("boat_type", chunk.MissionConfig().VehicleIdentifier());
    context.emplace_back("difficulty_multipliers", PairsText(chunk.InGameData()->DifficultyParameters));
    backends::GameStartedEvent event;
    event.Level = std::to_string(runtime.PlayerLevel);
    event.LevelDefinitionId = runtime.LevelIdentifier.FileName();
    event.LevelMoves = runtime.BaseTorpedoCount;
    event.AdditionalMovesGranted = runtime.AdditionalTorpedoCount;
    event.Context = std::move(context);
    analytics->TrackGameStarted(event);
}

void PKAnalytics::TrackGameFinished(const MissionChunkData& chunk, const AnalyticsTorpedoesType& torpedoes) {
    // Checked before the event is built, so that with no SDK the failing score lookup is neither
    // tried nor logged.
    if (!kit::MainLoop::Current() || !Analytics()) {
        return; // no frame to wait for, or nobody to send to
    }
    backends::GameFinishedEvent event;
    // The event is built now, not after the wait, so later changes to the chunk do not reach it
    // and the chunk may be destroyed meanwhile. A failure here costs the event and leaves the
    // caller running.
    try {
        event = GameFinished(chunk, torpedoes);
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("The game-finished event is not sent: ") + e.what());
        return;
    }
    // Nobody waits for this task; it owns the event until the next frame.
    FinishAfterAFrame(std::move(event)).SetName("PKAnalytics.TrackGameFinished").Forget();
}

// A fleet battle has no player level, level definition or moves, so those fields stay at their
// defaults and the context carries everything.
void PKAnalytics::TrackGameStarted(const FleetTrackingData& player, const FleetTrackingData& opponent) {
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    backends::GameStartedEvent event;
    event.Context = CreateFleetGameEventBaseContext(player, opponent);
    analytics->TrackGameStarted(event);
}

// Sent at once, without the one-frame wait of a mission chunk. It repeats the whole start context
// before the results, so the end event can be read without its start event.
void PKAnalytics::TrackGameFinished(const FleetTrackingData& player, const FleetTrackingData& opponent) {
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    AnalyticsDictionary context = CreateFleetGameEventBaseContext(player, opponent);
    AddPair(context, "fleet_unit_damage", FleetText(player.unitGivenDamages, IntText),
            FleetText(opponent.unitGivenDamages, IntText));
    AddPair(context, "theoretical_fleet_unit_damage", FleetText(player.unitSentDamages, IntText),
            FleetText(opponent.unitSentDamages, IntText));
    AddPair(context, "fleet_unit_remaining_hp", FleetText(player.unitEndingHP, IntText),
            FleetText(opponent.unitEndingHP, IntText));
    AddPair(context, "ending_fleet_hp", player.GetSumUnitEndingHP(), opponent.GetSumUnitEndingHP());
    backends::GameFinishedEvent event;
    event.Context = std::move(context);
    analytics->TrackGameFinished(event);
}

// The shared exit of the fixed custom events below and of callers with their own names. The
// properties are passed on as given, with no common context added; an empty family leaves the
// event's type unset.
void PKAnalytics::TrackCustomEvent(const std::string& eventName, const AnalyticsDictionary& eventProperties,
                                   const std::optional<std::string>& family) {
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    backends::CustomAnalyticsEvent event;
    event.Name = eventName;
    event.Type = family;
    event.Providers = {backends::AnalyticsProvider::PellanAnalytics, backends::AnalyticsProvider::GameAnalytics,
                       backends::AnalyticsProvider::FirebaseAnalytics};
    event.Context = eventProperties;
    analytics->TrackCustomEvent(event);
}

void PKAnalytics::TrackItemTransactionEvent(int32_t playerLevel, Item item, TransactionType transactionType,
                                            const AnalyticsPlacement& placement, int32_t nbUnits, int32_t balance,
                                            MissionProgressType progressType, ItemType itemType,
                                            const std::optional<AnalyticsDictionary>& eventContextProperties) {
    // Debug trades stop here, before any lookup.
    if (placement.PlacementType == Placement::debug) {
        return;
    }
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    // The caller's properties go in first and TryAdd never replaces them, so an "is_raid" set by
    // the caller beats the one worked out from progressType.
    AnalyticsDictionary context = eventContextProperties.value_or(AnalyticsDictionary());
    AnalyticsDictionaries::TryAdd(context, "is_raid", progressType == MissionProgressType::RaidEvent);
    AnalyticsDictionaries::TryAdd(context, "is_map", progressType == MissionProgressType::FourXMap);
    UpdateContextDict(placement, context);

    backends::ItemTransactionEvent event;
    event.Level = std::to_string(playerLevel);
    event.Item = ItemName(item);
    event.ItemKind = itemType;
    event.Transaction = transactionType;
    // The SDK takes these two as floats, so 3 units arrive as 3.0.
    event.NbUnits = static_cast<float>(nbUnits);
    event.Balance = static_cast<float>(balance);
    event.Placement = PlacementName(placement.PlacementType);
    event.SubPlacement = placement.SubPlacement;
    event.Context = std::move(context);
    analytics->TrackItemTransaction(event);
}

// The context goes out exactly as given: port, rank and mode are not added to funnel steps.
void PKAnalytics::TrackFunnel(const std::string& funnelName, const std::string& stepName, int32_t stepPosition,
                              const AnalyticsDictionary& context) {
    backends::IPublisherAnalytics* analytics = Analytics();
    if (!analytics) {
        return;
    }
    backends::FunnelEvent event;
    event.FunnelName = funnelName;
    event.StepName = stepName;
    event.StepPosition = stepPosition;
    event.Context = context;
    analytics->TrackFunnel(event);
}

// The points stay 64 bits wide in the context while the other numbers are int32, so the value
// keeps the type of its parameter.
void PKAnalytics::TrackUpgradeEvent(const std::string& upgradeType, int32_t upgradeLevel, int32_t levelNumber,
                                    int64_t pointsBeforeUpgrade, int32_t upgradePrice, bool withPoints) {
    TrackCustomEvent("Upgrade_event",
                     {{"upgrade_type", upgradeType},
                      {"upgrade_level", upgradeLevel},
                      {"level_number", levelNumber},
                      {"points_before_upgrade", pointsBeforeUpgrade},
                      {"upgrade_price", upgradePrice},
                      {"with_points", withPoints}},
                     Families::Custom);
}

void PKAnalytics::TrackPortSegmentCompletedEvent(int32_t portIndex, int32_t buildingIndex, int32_t level,
                                                 int32_t levelsToComplete) {
    TrackCustomEvent("port_segment_completed",
                     {{"port_index", portIndex},
                      {"port_building_index", buildingIndex},
                      {"level", level},
                      {"levels_to_complete", levelsToComplete}},
                     Families::Custom);
}

void PKAnalytics::TrackPortCompletedEvent(int32_t portIndex, int32_t level, int32_t levelsToComplete) {
    TrackCustomEvent("port_completed",
                     {{"port_index", portIndex}, {"level", level}, {"levels_to_complete", levelsToComplete}},
                     Families::Custom);
}

void PKAnalytics::TrackPortViewedEvent(const std::string& source, int32_t portIndex, int32_t level) {
    TrackCustomEvent("port_viewed", {{"source", source}, {"port_index", portIndex}, {"level", level}},
                     Families::Custom);
}

void PKAnalytics::ClearAnalyticsBuffer() {
    // A missing key reads as 0, which means not done yet.
    if (engine::PlayerPrefs::GetInt(AnalyticsBufferKey, 0) == 1) {
        return;
    }
    const std::string folder = engine::Files::Combine(engine::Application::persistentDataPath(), AnalyticsBufferFolder);
    // A folder that does not exist skips the delete and goes straight to being created.
    if (engine::Files::DirectoryExists(folder) && !engine::Files::DeleteDirectory(folder)) {
        return; // logged by Files; tried again at the next start
    }
    if (!engine::Files::CreateDirectory(folder)) {
        return;
    }
    // Set last, so that any earlier failure leaves the flag unset and the work is repeated on a
    // later call.
    engine::PlayerPrefs::SetInt(AnalyticsBufferKey, 1);
}

} // namespace Pellan::PellanKeltaIntegration
