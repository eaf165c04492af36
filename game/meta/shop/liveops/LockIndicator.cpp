/*
 * Works out whether the player meets a live-ops slot's unlock rule and sets the lock over the slot
 * to match. CheckAvailability reads the rule off the slot, compares it with the player's progress
 * or league standing and switches the panel. It goes on to the requirement text, rank badge and
 * league icon only when the slot is locked. Nothing here listens for progress changes, so the lock
 * is as fresh as the last call.
 */
#include "game/meta/shop/liveops/LockIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/ILeagueIcon.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/menus/common/RankBadge.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/LiveOpsProductConverter.h"

namespace Game::Meta::Shop {

namespace {

// Asks the project container first and falls back to the singleton. Null means there is no player
// data or no progress record, which the caller treats as not met.
const Data::ProgressData* Progress() {
    Data::DataManager* data = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data);
    if (!data) {
        data = Data::DataManager::Instance();
    }
    return data ? data->Find<Data::ProgressData>() : nullptr;
}

// Also true while the config is missing or still initialising, so the section is read only after
// init has finished. The result picks the text key and has no say in whether the slot is locked.
bool LeaguesFused() {
    using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
    ConfigManager* config = ConfigManager::Instance();
    return !config || !config->InitFinished() ||
           config->Get<Pellan::PellanKeltaIntegration::Load::LeaguesConfig>().IsFused;
}

} // namespace

bool LockIndicator::CheckAvailability(const backends::LiveOpsSlot* slot) {
    const auto* custom = dynamic_cast<const MyCustomSlot*>(slot);
    // A null slot or one that is not a MyCustomSlot falls to None and counts as open. Past the
    // early return below, custom is therefore never null.
    const LiveOps::UnlockType kind = custom ? custom->UnlockBy : LiveOps::UnlockType::None;
    if (kind == LiveOps::UnlockType::None) {
        if (lockedPanel) {
            lockedPanel->SetActive(false);
        }
        return true;
    }
    const int32_t needed = custom->UnlockValue;
    const Data::ProgressData* progress = Progress();
    // Starts locked, so a kind that no case handles stays locked.
    bool locked = true;
    switch (kind) {
    case LiveOps::UnlockType::Rank:
        // Reaching the value is enough: with 5 needed, rank 4 is locked and rank 5 is open.
        locked = !progress || progress->GetCurrentRank() < needed;
        break;
    case LiveOps::UnlockType::Level:
        locked = !progress || progress->Level() < needed;
        break;
    case LiveOps::UnlockType::Chapter:
        locked = !progress || static_cast<int64_t>(progress->ChapterSaveData.ChapterIndex) < needed;
        break;
    case LiveOps::UnlockType::League: {
        Leagues::ILeaguesPlayerData* leagues = nullptr;
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, leagues);
        // Joining is checked apart from the index, so a player in no league stays locked even when
        // the needed index is 0.
        locked = !leagues || !leagues->HasPlayerJoinedLeague() || leagues->CurrentLeagueIndex() < needed;
        break;
    }
    case LiveOps::UnlockType::None:
        break;
    }
    if (lockedPanel) {
        lockedPanel->SetActive(locked);
    }
    if (!locked) {
        return true;
    }
    const std::string key = LiveOpsProductConverter::GetMainMenuUnlockLocalizationKey(kind, LeaguesFused());
    if (requiredRank) {
        if (kind == LiveOps::UnlockType::League) {
            requiredRank->SetText(Core::LocaHelper::GetText(key, Core::UnlockTexts::GetLeagueTitle(needed)));
        } else if (kind == LiveOps::UnlockType::Chapter) {
            // The chapter text names a mission too; the slot opens with the
            // chapter's first.
            requiredRank->SetText(Core::LocaHelper::GetText(key, static_cast<int64_t>(needed), int64_t{1}));
        } else {
            requiredRank->SetText(Core::LocaHelper::GetText(key, static_cast<int64_t>(needed)));
        }
    }
    // Badge and icon are switched for each locked kind, so an indicator reused for another slot
    // does not keep the earlier kind's picture.
    if (rankBadgeV2) {
        rankBadgeV2->gameObject()->SetActive(kind == LiveOps::UnlockType::Rank);
        if (kind == LiveOps::UnlockType::Rank) {
            rankBadgeV2->SetRank(needed);
        }
    }
    if (leagueIconRequirement) {
        leagueIconRequirement->gameObject()->SetActive(kind == LiveOps::UnlockType::League);
        if (kind == LiveOps::UnlockType::League) {
            leagueIconRequirement->Show(needed, Leagues::LeaderboardSegment::Low);
        }
    }
    return false;
}

} // namespace Game::Meta::Shop
