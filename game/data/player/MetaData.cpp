/*
 * Gathers a snapshot of the player's rank, level, balances and profile from the sibling containers
 * that the manager holds. UpdateData pulls the values in, GetSummary copies out the numbers as
 * they stand, and GetSummaryWithUpdate does both in turn. A plain GetSummary can therefore lag
 * behind the live containers.
 */
#include "game/data/player/MetaData.h"

#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/data/player/ProgressData.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void MetaData::UpdateData() {
    DataManager* manager = Manager();
    if (!manager) {
        return;
    }
    // Each container is looked up on its own, so one that is missing does not stop the others from
    // being copied.
    if (const auto* progress = manager->Find<ProgressData>()) {
        _rank = progress->GetCurrentRank();
        _level = progress->Level();
    }
    if (const auto* currencies = manager->Find<CurrencyData>()) {
        _goldHammers = currencies->GetAmount(CurrencyType::GoldHammers);
        _upgradePoints = currencies->GetAmount(CurrencyType::UpgradePoints);
    }
    if (const auto* profile = manager->Find<PlayerProfileData>()) {
        // A profile without a picture or name overwrites the old text with an empty string; only a
        // missing profile container keeps it.
        FlagId = profile->PlayerProfilePictureId.value_or("");
        DisplayName = profile->PlayerProfileDisplayName.value_or("");
    }
}

MetaDataSummary MetaData::GetSummary() const {
    MetaDataSummary summary;
    summary.Rank = _rank;
    summary.Level = _level;
    summary.GoldHammers = _goldHammers;
    summary.UpgradePoints = _upgradePoints;
    return summary;
}

MetaDataSummary MetaData::GetSummaryWithUpdate() {
    UpdateData();
    return GetSummary();
}

void MetaData::Describe(kit::TypeBuilder<MetaData>& t) {
    using C = MetaData;
    t.Name("Game.Data.MetaData").Base<DataContainer>();
    // These keys serve both writing and reading back, so renaming one would leave the value in
    // existing saves unread.
    t.Json("rank", &C::_rank);
    t.Json("level", &C::_level);
    t.Json("gold_hammers", &C::_goldHammers);
    t.Json("upgrade_points", &C::_upgradePoints);
    t.Json("display_name", &C::DisplayName);
    t.Json("flag_id", &C::FlagId);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::MetaData)
