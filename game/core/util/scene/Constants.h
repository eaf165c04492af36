/*
 * Holds fixed lookup texts and one layer mask, all compile-time constants. In the mask, bits 12
 * and 13 are 4096 + 8192 = 12288, and the complement of that is -12289.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Core {

// Names the game looks things up by.
struct Constants {
    // Each view points at a string literal, so it stays valid for the whole run.
    static constexpr std::string_view ShipAttachmentLayer = "ShipAttachment";
    static constexpr std::string_view ShipLayer = "Ship";
    static constexpr std::string_view TorpedoTag = "Torpedo";
    static constexpr std::string_view LandObjectTag = "Land";
    static constexpr std::string_view LeagueAssetsContainerPath = "LeagueAssets";
    static constexpr std::string_view LeagueFusionAssetsContainerPath = "LeagueFusionAssets";
    // The text differs from the constant's name, as it does for some others here; lookups depend
    // on the text.
    static constexpr std::string_view ProfileAvatarProvidePath = "ProfileAvatarProvider";
    static constexpr std::string_view RaceForGloryBotCurves = "RaceForGloryBotCurves";
    static constexpr std::string_view InfiniteOfferVehicleBackgroundContainerPath =
        "InfiniteOfferVehicleBackgroundContainer";
    static constexpr std::string_view DefaultEnemyGunId = "mid.cannon.destroyer";
    // Every layer but 12 and 13.
    static constexpr int32_t ObstacleLayer = -12289;
    static constexpr std::string_view InfiniteOfferEventWidgetMappingPath = "EventWidgetMappingContainer";
    static constexpr std::string_view RewardsCalendarAssetsContainerPath = "RewardCalendarAssetsContainer";
};

} // namespace Game::Core
