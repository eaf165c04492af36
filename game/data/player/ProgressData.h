#pragma once

#include <cstdint>
#include <vector>

#include "game/data/player/DataContainer.h"
#include "game/meta/progression/types/ChapterSaveData.h"
#include "kit/dotnet/DateTime.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Data {

class IRankManager;

// The player's progression: level, experience, how often the game started,
// the first start, the chapter position and the levels at which a bonus
// mission was played. Saved as "ProgressData" and written at every save;
// its operations never mark it dirty.
class ProgressData final : public DataContainer {
public:
    // Experience (rank points), and the experience last shown to the player:
    // a rank-up is pending while the rank of LastXp is below the rank of Xp.
    int64_t Xp = 0;
    int64_t LastXp = 0;
    // Starts of the game, this one included once the data has loaded.
    int32_t SessionCount = 0;
    // The player levels at which a bonus mission was played.
    std::vector<int32_t> PlayedForcedBonusMissionIndices;
    Game::Meta::ChapterSaveData ChapterSaveData;

    int32_t Level() const { return _level.Value(); }
    const kit::IReadOnlyReactiveProperty<int32_t>& LevelReactive() const { return _level; }
    void SetLevel(int32_t level) { _level.SetValue(level); }

    // The first start of the game (UTC), known once the data has loaded.
    kit::DateTime FirstOpenUtc() const { return _firstOpenUtc; }

    // The rank manager's rank for Xp; 0, after one logged error, without a
    // rank manager.
    int32_t GetCurrentRank() const;

    // Copies both indices into the stored position.
    void SetChapterSaveData(const Game::Meta::ChapterSaveData& position);
    // That chapter's first mission.
    void SetChapterIndex(uint32_t chapterIndex);
    void SetChapterMissionIndex(uint32_t missionIndex);
    // The next chapter's first mission.
    void ProceedToNextChapter();

    // True once this start's load has been counted (OnLoaded); the
    // progression's answers to unlock requirements wait for it.
    const kit::IReadOnlyReactiveProperty<bool>& Loaded() const { return _loaded; }

    bool IsDirty() const override { return true; }
    // Keeps the container to find the rank manager in on first use.
    void Inject(kit::DiContainer& container) override;
    // For a container built by hand.
    void UseRankManager(IRankManager* rankManager) { _rankManager = rankManager; }
    // Counts the start, and stamps the first one.
    void OnLoaded() override;
    void PrefsDataMigrate(PrefsDataMigrator& migrator) override;
    void SqlDataMigrate(SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<ProgressData>& type);

private:
    kit::IntReactiveProperty _level{0};
    int64_t _firstOpenUtcSecs = 0;
    kit::DateTime _firstOpenUtc;
    kit::DiContainer* _container = nullptr;
    mutable IRankManager* _rankManager = nullptr;
    mutable bool _rankManagerMissingReported = false;
    kit::BoolReactiveProperty _loaded{false};
};

} // namespace Game::Data
