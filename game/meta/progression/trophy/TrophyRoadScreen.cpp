/*
 * Shows the trophy road as a scrolling row of pairs around the player's level. RegisterTemplate
 * makes the screen's tree available as a prefab, and Inject or Use supplies the managers. Each
 * opening then throws the old pairs away and builds new ones from the rewards configuration and
 * the player's lists of unclaimed boxes. A claim travels from a pair's event through Claim to the
 * rewards manager, and the pair is corrected from the lists if the manager refuses. The managers
 * have to be set before the screen opens, or the row stays empty.
 */
#include "game/meta/progression/trophy/TrophyRoadScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/TrophyProgressDataContainer.h"
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"
#include "game/meta/progression/trophy/TrophyProgressRewardsManager.h"
#include "game/meta/progression/trophy/TrophyRoadRewardPairView.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {
namespace {

bool Lists(const std::vector<int32_t>& levels, int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace

TrophyRoadScreen* TrophyRoadScreen::Build(engine::RectTransform& root) {
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_scrollView", &root, false);
    // Across the screen between the top pane and the battle button's row.
    auto* scrollRect = static_cast<engine::RectTransform*>(scroll->transform());
    scrollRect->SetSizeDelta(engine::Vector2(1040.0f, 700.0f));
    scrollRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    engine::Transform* content = scroll->content.Get();
    auto* row = content->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // The row grows with its pairs, so the view scrolls over all of them.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::RectTransform* templateRect = engine::UiFactory::CreateRect("_pairTemplate", &root);
    TrophyRoadRewardPairView* pair = TrophyRoadRewardPairView::Build(*templateRect->gameObject());
    // Copies of the template start switched off too, so OnOpening switches each one on.
    templateRect->gameObject()->SetActive(false);
    auto* screen = root.gameObject()->AddComponent<TrophyRoadScreen>();
    screen->pairTemplate = pair;
    screen->pairsParent = content;
    screen->scrollView = scroll;
    return screen;
}

Lumarth::UIFramework::ScreenInfo TrophyRoadScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        static_cast<void>(Build(*root.AddComponent<engine::RectTransform>()));
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Get looks the name up, so the builder has to be registered first.
    info.Template = engine.Prefabs().Get(name);
    return info;
}

void TrophyRoadScreen::Inject(kit::DiContainer& container) {
    // Either may be missing: without the rewards manager the road stays empty, without the data
    // manager the player counts as level 0.
    Use(container.TryResolve<TrophyProgressRewardsManager>(), container.TryResolve<Data::DataManager>());
}

void TrophyRoadScreen::Use(TrophyProgressRewardsManager* rewards, Data::DataManager* dataManager) {
    _rewards = rewards;
    _dataManager = dataManager;
}

void TrophyRoadScreen::OnCreated() {
    // A provider assigned beforehand is kept.
    if (!lootboxAssets) {
        lootboxAssets = LootboxAssetsProvider::Load();
    }
}

void TrophyRoadScreen::OnDestroyed() { ClearPairs(); }

void TrophyRoadScreen::ClearPairs() {
    for (TrophyRoadRewardPairView* pair : *_pairs) {
        // Destroyed at once, so the old pairs are out of the row before OnOpening adds new ones
        // and measures it. The claim listeners hold a raw pointer to their pair, but they sit in
        // that pair's own events.
        engine::Object::DestroyImmediate(pair->gameObject());
    }
    _pairs->clear();
}

void TrophyRoadScreen::OnOpening() {
    ClearPairs();
    auto* configuration = _rewards ? _rewards->Configuration() : nullptr;
    Data::TrophyProgressDataContainer* trophy = _rewards ? _rewards->Container() : nullptr;
    TrophyRoadRewardPairView* original = pairTemplate.Get();
    if (!configuration || !trophy || !original) {
        return;
    }
    const int32_t player = _dataManager ? _dataManager->CurrentLevel() : 0;
    // The start is exclusive and never lies before the level where the road was unlocked. With
    // player 10, 5 past levels available, unlock level 7 and 3 levels of preview, first is max(5,
    // 7) = 7 and end is 13, so the loop covers levels 8 to 13.
    const int32_t first = std::max(player - configuration->LastLevelsRewardsAvailable, trophy->FeatureUnlockLevel);
    const int32_t end = player + configuration->NextLevelsRewardsPreview;
    engine::Transform* parent = pairsParent.Get() ? pairsParent.Get() : transform();
    const std::vector<int32_t>& standardListed = trophy->Lootboxes();
    const std::vector<int32_t>& rewardedListed = trophy->LootboxesRV();
    for (int32_t level = first + 1; level <= end; ++level) {
        const TrophyReward next = _rewards->GetNextReward(level - 1);
        // The reward found after level - 1 may belong to a later level; it is used only when it
        // sits on this one. Otherwise all three kinds are false and SetContainers hides the pair.
        const bool here = next.level == level;
        const bool standard = here && next.Lootbox.has_value();
        const bool rewarded = here && next.LootboxRV.has_value();
        // A standard box takes precedence over a feature unlock on the same level; a rewarded box
        // can appear beside either.
        const bool feature = here && !standard && next.UnlockFeature != nullptr;
        TrophyRoadRewardPairView* pair = engine::Object::Instantiate(original, parent);
        // Each pair by its level, so a path finds its claims.
        pair->gameObject()->SetName("_pair" + std::to_string(level));
        pair->lootboxAssets = lootboxAssets;
        _pairs->push_back(pair);
        pair->gameObject()->SetActive(true);
        pair->SetLevel(level);
        const bool reached = player >= next.level;
        pair->SetReached(reached);
        if (standard) {
            pair->SetLootbox(Shop::LootBoxReward(*next.Lootbox, 1));
            // Only a reached level gets an availability and a listener. For an unreached one the
            // setter would undo the hiding done by SetReached.
            if (reached) {
                // A box missing from the player's list is shown as collected.
                pair->SetLootboxAvailability(Lists(standardListed, level));
                pair->OnLootboxCollected() += [this, pair] { Claim(*pair, false); };
            }
        } else if (feature) {
            pair->SetFeatureUnlock(next.UnlockFeature.get());
        }
        if (rewarded) {
            pair->SetLootboxRv(Shop::LootBoxReward(*next.LootboxRV, 1));
            if (reached) {
                pair->SetLootboxRvAvailability(Lists(rewardedListed, level));
                pair->OnLootboxRvCollected() += [this, pair] { Claim(*pair, true); };
            }
        }
        // Comes after the pair was switched on above, because this call has the last word on
        // whether it stays visible.
        pair->SetContainers(standard, rewarded, feature);
    }
    if (engine::ScrollRect* scroll = scrollView.Get()) {
        if (auto* content = scroll->content.Get()) {
            // The normalized position depends on the row's width, so the new pairs have to be laid
            // out before it is set.
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        }
        // Scrolls to the player's share of the range: player 10 between 7 and 13 gives 3 / 6 =
        // 0.5. An empty range would divide by zero and uses 0 instead.
        const float position =
            end == first ? 0.0f
                         : std::clamp(static_cast<float>(player - first) / static_cast<float>(end - first), 0.0f, 1.0f);
        scroll->SetHorizontalNormalizedPosition(position);
    }
}

// The kind comes from the event that fired, not from IsRv(), which is true for any pair with a
// rewarded box, even when its standard box was tapped. After a successful claim nothing is left to
// do, as the pair already shows the box as collected.
void TrophyRoadScreen::Claim(TrophyRoadRewardPairView& pair, bool isRv) {
    // A box the loot box screen refused stays listed: the pair shows it
    // available again instead of collected.
    if (!RemoveLootbox(pair.Level(), isRv)) {
        if (Data::TrophyProgressDataContainer* trophy = _rewards ? _rewards->Container() : nullptr) {
            if (isRv) {
                // Reads the list again instead of assuming true, so a box that has left it
                // meanwhile stays collected.
                pair.SetLootboxRvAvailability(Lists(trophy->LootboxesRV(), pair.Level()));
            } else {
                pair.SetLootboxAvailability(Lists(trophy->Lootboxes(), pair.Level()));
            }
        }
    }
}

bool TrophyRoadScreen::RemoveLootbox(int32_t level, bool isRv) {
    // The manager opens the box, takes it off its list once the box screen
    // holds it, and raises OnRewardClaimed with the level.
    return _rewards && _rewards->ClaimLootbox(level, isRv);
}

// Takes the kind from the pair, so one with both boxes claims the rewarded one. The caller gets
// the result and the pair's display is left alone, unlike in Claim.
bool TrophyRoadScreen::CollectLootbox(TrophyRoadRewardPairView& pair) { return RemoveLootbox(pair.Level(), pair.IsRv()); }

} // namespace Game::Meta
