#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/meta/progression/types, for headers that only name its types.

namespace Game::Meta {

struct AmmoUnlockedSignal;
struct BonusMissionUnlockedSignal;
struct ChapterData;
struct ChapterEndedSignal;
struct ChapterSaveData;
struct ChunkData;
struct GunUnlockedSignal;
class IChapterHandler;
class ITrophyRewardsProvider;
class ITrophyRoadScreen;
class ITrophyProgressPanel;
struct MissionData;
struct NewChapterLoadedSignal;
struct RankUpdateData;
struct RankUpdatedSignal;
enum class MissionType : uint8_t;
struct TrophyProgressItemConfig;
struct TrophyReward;
struct TrophyRewardChangedSignal;
struct TrophyRewardsSumUpdatedSignal;
struct XpToRankMapData;

} // namespace Game::Meta
