/*
 * Holds the earned levels in two optional lists that come into being on first access. Reads, sums
 * and grants all reach them through the same accessors, so none has to test for an absent list. A
 * grant then passes through one shared helper that refuses duplicates, and marks the container
 * dirty.
 */
#include "game/data/player/TrophyProgressDataContainer.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

namespace {

std::vector<int32_t>& Made(std::optional<std::vector<int32_t>>& list) {
    if (!list) {
        list.emplace();
    }
    return *list;
}

// Keeps the order of the grants: 8, 9, 8 leaves 8, 9.
void AddOnce(std::vector<int32_t>& list, int32_t level) {
    if (std::find(list.begin(), list.end(), level) == list.end()) {
        list.push_back(level);
    }
}

} // namespace

std::vector<int32_t>& TrophyProgressDataContainer::Lootboxes() {
    return Made(_lootboxes);
}

std::vector<int32_t>& TrophyProgressDataContainer::LootboxesRV() {
    return Made(_lootboxesRV);
}

// Not const, because asking creates the missing lists. A level in both lists counts twice: 8 in
// one and 8, 9 in the other give 3.
int32_t TrophyProgressDataContainer::AvailableRewardsSum() {
    return static_cast<int32_t>(Lootboxes().size() + LootboxesRV().size());
}

void TrophyProgressDataContainer::AddLootbox(int32_t level) {
    AddOnce(Lootboxes(), level);
    SetDirty();
}

void TrophyProgressDataContainer::AddLootboxRV(int32_t level) {
    AddOnce(LootboxesRV(), level);
    SetDirty();
}

void TrophyProgressDataContainer::Describe(kit::TypeBuilder<TrophyProgressDataContainer>& type) {
    using C = TrophyProgressDataContainer;
    constexpr auto Private = kit::MemberAccess::Private;
    type.Name("Game.Data.TrophyProgressDataContainer").Base<DataContainer>();
    // These keys are the saved format; after a rename, values in existing saves would no longer be
    // found.
    type.Field("FeatureUnlockLevel", &C::FeatureUnlockLevel).Json("feature_unlock_level");
    type.Field("IsFeatureUnlocked", &C::IsFeatureUnlocked).Json("is_feature_unlocked");
    type.Field("IsIntroduced", &C::IsIntroduced).Json("is_introduced");
    type.Field("LastRewardLevel", &C::LastRewardLevel).Json("last_reward_level");
    type.Field("LastShownSum", &C::LastShownSum).Json("last_shown_sum");
    type.Field("LatestLevelUpdate", &C::LatestLevelUpdate).Json("latest_level_update");
    type.Field("_lootboxes", &C::_lootboxes, Private).Json("lootboxes");
    type.Field("_lootboxesRV", &C::_lootboxesRV, Private).Json("lootboxesRV");
}

} // namespace Game::Data
KIT_REGISTER_TYPE(Game::Data::TrophyProgressDataContainer)
