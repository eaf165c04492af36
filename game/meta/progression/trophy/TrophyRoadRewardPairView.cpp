/*
 * Builds one pair's object tree and switches its parts on and off as the road describes a level.
 * Build creates the parts and wires them into the public fields; the setters then show a state by
 * toggling lists of objects. A tap or a finished video arrives through the handlers added in
 * Awake, turns the box to collected and raises the matching event, whose listener decides whether
 * the claim holds. Set lootboxAssets before the box setters and call SetReached before the
 * availability setters, since a later call can hide what an earlier one showed.
 */
#include "game/meta/progression/trophy/TrophyRoadRewardPairView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/FeatureUnlockView.h"
#include "game/meta/progression/trophy/LootboxAssetsProvider.h"

namespace Game::Meta {
namespace {

engine::GameObject* Group(const std::string& name, engine::Transform* parent) {
    return engine::UiFactory::CreateRect(name, parent)->gameObject();
}

} // namespace

// A RectTransform already on the root is reused, but the other parts are added without such a
// check, so a second call on the same root would double the tree.
TrophyRoadRewardPairView* TrophyRoadRewardPairView::Build(engine::GameObject& root) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) {
        rect = root.AddComponent<engine::RectTransform>();
    }
    rect->SetSizeDelta(engine::Vector2(220.0f, 600.0f));
    auto* element = root.AddComponent<engine::LayoutElement>();
    element->SetPreferredWidth(220.0f);
    element->SetPreferredHeight(600.0f);
    engine::Text* level = engine::UiFactory::CreateText("_levelText", rect, "");
    static_cast<engine::RectTransform*>(level->transform())->SetAnchoredPosition(engine::Vector2(0.0f, 260.0f));
    engine::GameObject* reachedMark = Group("_reached", rect);
    engine::GameObject* futureMark = Group("_future", rect);
    engine::GameObject* locked = Group("_locked", rect);
    // Starts hidden because SetReached shows the lock for an unreached level but never hides it
    // for a reached one.
    locked->SetActive(false);

    engine::GameObject* standard = Group("_lootboxContainer", rect);
    // The standard box above the rewarded one, so neither claim covers the other.
    static_cast<engine::RectTransform*>(standard->transform())->SetAnchoredPosition(engine::Vector2(0.0f, 140.0f));
    engine::Image* standardIcon = engine::UiFactory::CreateImage("_lootboxIcon", standard->transform());
    engine::Button* claim = engine::UiFactory::CreateButton("_claimButton", standard->transform());
    // The claim button itself is the available state, so hiding that state also takes the button
    // away and a collected box cannot be tapped again.
    engine::GameObject* standardAvailable = claim->gameObject();
    engine::GameObject* standardCollected = Group("_lootboxCollected", standard->transform());

    engine::GameObject* rewarded = Group("_lootboxRvContainer", rect);
    static_cast<engine::RectTransform*>(rewarded->transform())->SetAnchoredPosition(engine::Vector2(0.0f, -140.0f));
    engine::Image* rewardedIcon = engine::UiFactory::CreateImage("_lootboxRvIcon", rewarded->transform());
    engine::Button* rvButton = engine::UiFactory::CreateButton("_claimRvButton", rewarded->transform());
    // The rewarded box is claimed through this component's rewarded callback, not through the
    // plain button's onClick.
    auto* ads = rvButton->gameObject()->AddComponent<Core::UI::AdsButton>();
    ads->button = rvButton;
    ads->SetRewardType(Core::UI::AdsButton::EAdsPlacementType::TrophyRoad);
    engine::GameObject* rewardedCollected = Group("_lootboxRvCollected", rewarded->transform());

    engine::GameObject* feature = Group("_featureUnlockContainer", rect);
    auto* unlock = feature->AddComponent<Menus::FeatureUnlockView>();
    unlock->label = engine::UiFactory::CreateText("_label", feature->transform(), "");
    // The view switches its own object; the container is switched by the pair.
    unlock->showUnlocked = true;

    auto* pair = root.AddComponent<TrophyRoadRewardPairView>();
    pair->featureUnlockView = unlock;
    pair->featureUnlockContainers = {feature};
    pair->lootboxContainers = {standard};
    pair->lootboxRvContainers = {rewarded};
    pair->lockedState = {locked};
    pair->lootboxAvailable = {standardAvailable};
    pair->lootboxRvAvailable = {rvButton->gameObject()};
    pair->lootboxCollected = {standardCollected};
    pair->lootboxRvCollected = {rewardedCollected};
    pair->reached = {reachedMark};
    pair->future = {futureMark};
    pair->lootboxIcon = standardIcon;
    pair->lootboxRvIcon = rewardedIcon;
    pair->claimButton = claim;
    pair->claimRvButton = ads;
    pair->levelText = level;
    return pair;
}

void TrophyRoadRewardPairView::Awake() {
    *_alive = std::make_shared<bool>(true);
    if (engine::Button* button = claimButton.Get()) {
        _buttons->Add(button->onClick.Subscribe([this] { OnClaimClicked(); }));
    }
    if (Core::UI::AdsButton* ads = claimRvButton.Get()) {
        // The button keeps its callbacks past this pair's life: the flag
        // stops one that answers after the pair is gone.
        std::weak_ptr<bool> alive = *_alive;
        // The callback holds only a weak pointer; a shared one would keep the flag alive and the
        // check would always pass.
        ads->AddRvRewarded([this, alive](bool success) {
            if (!alive.expired()) {
                OnRewardedResult(success);
            }
        });
    }
}

void TrophyRoadRewardPairView::OnDestroy() {
    // Drops the pair's own shared pointer, so the weak ones held by the video callbacks expire.
    _alive->reset();
    _buttons->Dispose();
}

void TrophyRoadRewardPairView::OnClaimClicked() {
    // Collected first, so a claim that is refused can show the box again.
    SetVisibility(lootboxAvailable, false);
    SetVisibility(lootboxCollected, true);
    // Comes last: the listener may call SetLootboxAvailability(true) after a refusal, and a switch
    // made after this line would overwrite that.
    _onLootboxCollected->SafeInvoke();
}

void TrophyRoadRewardPairView::OnRewardedResult(bool success) {
    // A video that failed or was cancelled leaves the box to claim.
    if (!success) {
        return;
    }
    SetVisibility(lootboxRvAvailable, false);
    SetVisibility(lootboxRvCollected, true);
    _onLootboxRvCollected->SafeInvoke();
}

void TrophyRoadRewardPairView::SetVisibility(const Objects& objects, bool value) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        // References that point to nothing are skipped, so a tree may leave parts out.
        if (engine::GameObject* present = object.Get()) {
            present->SetActive(value);
        }
    }
}

void TrophyRoadRewardPairView::SetLevel(int32_t level) {
    _level = level;
    if (engine::Text* text = levelText.Get()) {
        text->SetText(std::to_string(level));
    }
}

void TrophyRoadRewardPairView::SetReached(bool value) {
    SetVisibility(reached, value);
    SetVisibility(future, !value);
    // A reached level leaves its box states to the availability setters. An unreached one hides
    // available and collected alike, since an availability of false would show the box as
    // collected.
    if (!value) {
        SetVisibility(lockedState, true);
        SetVisibility(lootboxAvailable, false);
        SetVisibility(lootboxRvAvailable, false);
        SetVisibility(lootboxCollected, false);
        SetVisibility(lootboxRvCollected, false);
    }
}

void TrophyRoadRewardPairView::ShowIcon(engine::Image* icon, const Shop::LootBoxReward& box) {
    // Without an icon or an assets provider the sprite stays as it was.
    if (icon && lootboxAssets) {
        icon->SetSprite(lootboxAssets->Sprite(lootboxAssets->GetAsset(box.Identifier()).idleSprite));
    }
}

// Both box setters write the same reward and flag, so the last call wins: a standard box followed
// by a rewarded one leaves IsRv() true and the rewarded box in LootBoxReward(). The icons are
// separate, so each box keeps its own.
void TrophyRoadRewardPairView::SetLootbox(const Shop::LootBoxReward& box) {
    _lootBoxReward = box;
    _isRv = false;
    ShowIcon(lootboxIcon.Get(), box);
}

void TrophyRoadRewardPairView::SetLootboxRv(const Shop::LootBoxReward& box) {
    _lootBoxReward = box;
    _isRv = true;
    ShowIcon(lootboxRvIcon.Get(), box);
}

// False means collected, not locked, so this suits reached levels only: a level still on the
// player's list shows the claim button, one that has left it shows the collected mark.
void TrophyRoadRewardPairView::SetLootboxAvailability(bool available) {
    SetVisibility(lootboxAvailable, available);
    SetVisibility(lootboxCollected, !available);
}

void TrophyRoadRewardPairView::SetLootboxRvAvailability(bool available) {
    SetVisibility(lootboxRvAvailable, available);
    SetVisibility(lootboxRvCollected, !available);
}

void TrophyRoadRewardPairView::SetFeatureUnlock(const Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig* config) {
    if (Menus::FeatureUnlockView* view = featureUnlockView.Get()) {
        view->SetUnlock(config);
    }
}

void TrophyRoadRewardPairView::SetContainers(bool isLootbox, bool isLootboxRv, bool isFeatureUnlock) {
    SetVisibility(lootboxContainers, isLootbox);
    SetVisibility(lootboxRvContainers, isLootboxRv);
    SetVisibility(featureUnlockContainers, isFeatureUnlock);
    // With all three false the whole pair is switched off, so a level without a reward shows
    // nothing.
    gameObject()->SetActive(isLootbox || isLootboxRv || isFeatureUnlock);
}

} // namespace Game::Meta
