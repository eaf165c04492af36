/*
 * Keeps the player's progression and counts the starts of the game. OnLoaded raises the session
 * count, fills in the first opening time and then announces the load to subscribers. The rank is
 * not stored but asked of a rank manager, found through the container that Inject keeps. Migration
 * fills the same members from older storage.
 */
#include "game/data/player/ProgressData.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/migration/PrefsDataMigrator.h"

#include "game/data/player/IRankManager.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void ProgressData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _container = &container;
}

int32_t ProgressData::GetCurrentRank() const {
    // The rank manager is built after the player data, so it is looked up on
    // the first question.
    if (!_rankManager && _container) {
        _rankManager = _container->TryResolve<IRankManager>();
    }
    // A failed lookup is tried again at the next call, as the pointer stays null, but the flag
    // lets the error through just once.
    if (!_rankManager) {
        if (!_rankManagerMissingReported) {
            _rankManagerMissingReported = true;
            kit::Log::Error("ProgressData: no rank manager to turn experience into a rank; the rank reads as 0");
        }
        return 0;
    }
    return _rankManager->GetRankForXp(Xp);
}

void ProgressData::SetChapterSaveData(const Game::Meta::ChapterSaveData& position) {
    ChapterSaveData.ChapterIndex = position.ChapterIndex;
    ChapterSaveData.MissionIndex = position.MissionIndex;
}

// The mission index counts within a chapter, so it goes back to 0; to set both, call this before
// SetChapterMissionIndex.
void ProgressData::SetChapterIndex(uint32_t chapterIndex) {
    ChapterSaveData.ChapterIndex = chapterIndex;
    ChapterSaveData.MissionIndex = 0;
}

void ProgressData::SetChapterMissionIndex(uint32_t missionIndex) {
    ChapterSaveData.MissionIndex = missionIndex;
}

void ProgressData::ProceedToNextChapter() {
    ++ChapterSaveData.ChapterIndex;
    ChapterSaveData.MissionIndex = 0;
}

void ProgressData::OnLoaded() {
    DataContainer::OnLoaded();
    ++SessionCount;
    // Zero stands for never stamped, so a time stored at an earlier start is kept.
    if (_firstOpenUtcSecs == 0) {
        _firstOpenUtcSecs = kit::DateTime::UtcNow().ToUnixTimeSeconds();
    }
    _firstOpenUtc = kit::DateTime::FromUnixTimeSeconds(_firstOpenUtcSecs);
    // Has to come last, because subscribers told of the load may read the session count and first
    // opening time set above.
    _loaded.SetValue(true);
}

void ProgressData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    migrator.ReSaveInt("numLevel");
    migrator.ReSaveInt("xp");
}

void ProgressData::SqlDataMigrate(SqlDataMigrator& migrator) {
    SetLevel(migrator.Int(*this, "numLevel", Level(), 0));
    Xp = migrator.LongFromText(*this, "xp", Xp, 0);
    // Passes the Xp just read as the fallback, so it must follow the line above. With 2500
    // experience and no last value anywhere, LastXp becomes 2500 and no rank-up is pending.
    LastXp = migrator.LongFromText(*this, "lastXp", LastXp, Xp);
    SessionCount = migrator.Int(*this, "sessioncount", SessionCount, 0);
    _firstOpenUtcSecs = migrator.LongFromText(*this, "firstOpenTimeUtcSecs", _firstOpenUtcSecs, 0);
    if (_firstOpenUtcSecs == 0) {
        // Leaves _firstOpenUtc alone; OnLoaded derives it from these seconds.
        _firstOpenUtcSecs = kit::DateTime::UtcNow().ToUnixTimeSeconds();
    }
}

void ProgressData::Describe(kit::TypeBuilder<ProgressData>& type) {
    using C = ProgressData;
    type.Name("Game.Data.ProgressData").Base<DataContainer>();
    // The JSON follows the order of these lines, and ProgressData_test.cpp compares it as one
    // whole string.
    type.Field("_level", &C::_level, kit::MemberAccess::Private).Json("level");
    type.Field("Xp", &C::Xp).Json("xp");
    type.Field("LastXp", &C::LastXp).Json("last_xp");
    type.Field("SessionCount", &C::SessionCount).Json("session_count");
    type.Field("_firstOpenUtcSecs", &C::_firstOpenUtcSecs, kit::MemberAccess::Private).Json("first_open_utc");
    type.Field("PlayedForcedBonusMissionIndices", &C::PlayedForcedBonusMissionIndices).Json("played_forced_bonus");
    type.Field("ChapterSaveData", &C::ChapterSaveData).Json("chapter_save_data");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::ProgressData)
