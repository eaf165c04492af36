#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "game/online/analytics/AnalyticsTorpedoesType.h"
#include "game/online/analytics/Item.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/neighbours/MissionProgressType.h"

namespace Game::Online {
struct FleetTrackingData;
} // namespace Game::Online

namespace Pellan::PellanKeltaIntegration {

// The one way the game reports to the publisher SDK's analytics. It fixes the
// event names, parameter names and value formats, and adds the game's common
// context (port, rank, mode, league) to every game event.
//
// The SDK is the one the project container holds; before that container exists
// (or without an SDK in it) events are dropped, as the SDK would drop events
// it cannot buffer. Main thread only.
class PKAnalytics {
public:
    struct Families {
        static constexpr const char* Custom = "custom";
    };
    static constexpr const char* AnalyticsBufferKey = "AnalyticsBuffer";
    // Under the persistent data folder.
    static constexpr const char* AnalyticsBufferFolder = "PellanAnalyticsSDK";

    // A mission chunk started / ended. The end is reported one frame later, so
    // that it leaves after the frame in which the chunk ended, with what the
    // chunk said when it ended. An end whose score cannot be worked out (no
    // configuration or mission container yet) is logged and not sent.
    static void TrackGameStarted(const Game::MissionChunkData& chunk, const AnalyticsTorpedoesType& torpedoes);
    static void TrackGameFinished(const Game::MissionChunkData& chunk, const AnalyticsTorpedoesType& torpedoes);
    // A fleet battle started / ended.
    static void TrackGameStarted(const Game::Online::FleetTrackingData& player,
                                 const Game::Online::FleetTrackingData& opponent);
    static void TrackGameFinished(const Game::Online::FleetTrackingData& player,
                                  const Game::Online::FleetTrackingData& opponent);

    // The properties travel as the event's context, to the publisher's own
    // analytics, GameAnalytics and Firebase.
    static void TrackCustomEvent(const std::string& eventName, const AnalyticsDictionary& eventProperties,
                                 const std::optional<std::string>& family);
    // Nothing is sent for a placement of type debug. The caller's context is
    // copied, never changed.
    static void TrackItemTransactionEvent(int32_t playerLevel, Item item, TransactionType transactionType,
                                          const AnalyticsPlacement& placement, int32_t nbUnits, int32_t balance,
                                          Game::Online::MissionProgressType progressType, ItemType itemType,
                                          const std::optional<AnalyticsDictionary>& eventContextProperties);
    static void TrackFunnel(const std::string& funnelName, const std::string& stepName, int32_t stepPosition,
                            const AnalyticsDictionary& context);

    static void TrackUpgradeEvent(const std::string& upgradeType, int32_t upgradeLevel, int32_t levelNumber,
                                  int64_t pointsBeforeUpgrade, int32_t upgradePrice, bool withPoints);
    static void TrackPortSegmentCompletedEvent(int32_t portIndex, int32_t buildingIndex, int32_t level,
                                               int32_t levelsToComplete);
    static void TrackPortCompletedEvent(int32_t portIndex, int32_t level, int32_t levelsToComplete);
    static void TrackPortViewedEvent(const std::string& source, int32_t portIndex, int32_t level);

    // Once per install, when the project starts: empties the SDK's analytics
    // folder (events an older SDK left behind) and marks it done.
    static void ClearAnalyticsBuffer();

    // The contexts the game events carry, built fresh for each.
    static AnalyticsDictionary CreateGameEventBaseContext(Game::Online::MissionProgressType progressType);
    static AnalyticsDictionary CreateMissionGameEventBaseContext(const Game::MissionChunkData& chunk);
    static AnalyticsDictionary CreateFleetGameEventBaseContext(const Game::Online::FleetTrackingData& player,
                                                               const Game::Online::FleetTrackingData& opponent);
};

} // namespace Pellan::PellanKeltaIntegration
