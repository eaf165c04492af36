/*
 * Shows or hides the crate button as the controller's offer changes, and opens the box when a
 * video started from it is rewarded. Awake finds the controller and subscribes to its offer; each
 * change, like each enabling, runs UpdateButtonState. Two flags link the callbacks: _enabledNow
 * lets a starting flow set _awaitingResult, and the result clears it.
 */
#include "game/meta/shop/lootbox/AdsLootboxButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTweens.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/meta/shop/lootbox/MenuLootBoxController.h"
#include "game/meta/shop/rewardables/LootBoxRewardable.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

void AdsLootboxButton::Awake() {
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _menuLootBoxController);
    // A completed video started by this button opens the box; any other
    // result, or a result of a flow it did not start, opens nothing.
    AddRvRewarded([this](bool rewarded) {
        if (!_awaitingResult) {
            return;
        }
        // Cleared whatever the result, so one started flow opens at most one box and an unrewarded
        // one leaves nothing behind for the next.
        _awaitingResult = false;
        if (rewarded && _menuLootBoxController && _lootBoxRewardable) {
            // The video's placement is not used by the opening.
            _menuLootBoxController->OpenRewardedLootBox(_lootBoxRewardable->Identifier,
                                                        Pellan::PellanKeltaIntegration::Placement::rv);
        }
    });
    AddFlowStarted([this] {
        // A flow that starts while this button is disabled does not set the flag, so its result is
        // ignored above.
        if (_enabledNow) {
            _awaitingResult = true;
        }
    });
    Listen();
}

void AdsLootboxButton::UseController(MenuLootBoxController& controller) {
    // Subscribes anew, as the listener from Awake may belong to another controller or be empty.
    _menuLootBoxController = &controller;
    Listen();
}

void AdsLootboxButton::Listen() {
    // Made at creation, not when shown: the offer is what shows the button.
    *_listener = kit::Disposable();
    if (_menuLootBoxController) {
        *_listener = _menuLootBoxController->RewardedLootboxAvailable().Subscribe([this](bool) { UpdateButtonState(); });
    }
}

void AdsLootboxButton::OnEnable() {
    // Set before UpdateButtonState, which may hide the button at once; set afterwards, the flag
    // could stay true on a hidden button.
    _enabledNow = true;
    StartIdleEffect();
    UpdateButtonState();
}

void AdsLootboxButton::OnDisable() {
    _enabledNow = false;
    StopIdleEffect();
}

void AdsLootboxButton::OnDestroy() {
    *_listener = kit::Disposable();
    StopIdleEffect();
    if (*_shopSprite) {
        // The button created this sprite itself in UpdateButtonState, so it has to destroy it too.
        engine::Object::Destroy(_shopSprite->Get());
    }
    AdsButton::OnDestroy();
}

// Without a configuration the trophy road counts as off, so it does not hold the offer back.
bool AdsLootboxButton::TrophyRoadEnabled() const {
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, config) || !config) {
        return false;
    }
    return config->Get<Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration>().IsEnabled;
}

void AdsLootboxButton::UpdateButtonState() {
    // Hiding the button from its own enabling comes back here.
    if (_updating) {
        return;
    }
    _updating = true;
    UpdateState();
    const bool offered =
        _menuLootBoxController && _menuLootBoxController->RewardedLootboxAvailable().Value() && !TrophyRoadEnabled();
    // Only a real change is passed on, so a repeated signal does not switch the object again.
    if (gameObject()->activeSelf() != offered) {
        SetActive(offered);
    }
    if (offered) {
        // Counted under the placement the button holds at this moment.
        OnDisplay();
        if (_crateImage && _lootBoxRewardable) {
            const std::string& name = _lootBoxRewardable->RewardsSprites().ShopSprite;
            // The sprite is kept while its name matches. Another name destroys the old one first,
            // so the button owns one at most.
            if (!*_shopSprite || (*_shopSprite)->name() != name) {
                if (*_shopSprite) {
                    engine::Object::Destroy(_shopSprite->Get());
                }
                *_shopSprite = engine::Object::Create<engine::Sprite>(name);
            }
            _crateImage->SetSprite(_shopSprite->Get());
        }
        SetRewardType(EAdsPlacementType::MainMenuMediumAmmoCrate);
    }
    _updating = false;
}

void AdsLootboxButton::StartIdleEffect() {
    // Ends the earlier sequence, so that enabling twice does not leave two running on the same
    // flash.
    _idleSeq->Kill(true);
    engine::RectTransform* flash = _flash.Get();
    if (!flash) {
        return;
    }
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    // Despite its name, _flashSpeed is the duration of the move. The joined tweens share it, so
    // position, colour and size end together.
    seq.Append(engine::UiTweens::DOAnchorPos(flash, _flashEndPos, _flashSpeed).SetEase(kit::Ease::Linear));
    if (engine::Image* image = _flashImage.Get()) {
        seq.Join(engine::UiTweens::DOColor(image, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), _flashSpeed)
                     .SetEase(kit::Ease::InOutCubic));
    }
    seq.Join(engine::UiTweens::DOSizeDelta(flash, engine::Vector2(FlashEndWidth, FlashEndHeight), _flashSpeed)
                 .SetEase(kit::Ease::InOutCubic));
    // The pause is part of the loop: with the default 0.8 s run, a streak starts every 3.8 s.
    seq.AppendInterval(FlashPauseSeconds);
    seq.SetLoops(-1, kit::LoopType::Restart);
    *_idleSeq = seq;
}

void AdsLootboxButton::StopIdleEffect() {
    _idleSeq->Kill(true);
}

} // namespace Game::Meta::Shop
