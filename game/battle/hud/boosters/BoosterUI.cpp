/*
 * Presents one booster offer and plays the feedback when it is taken. ShowBooster fills the reel,
 * the purchase button and the locked state from one set of properties; with the slot animation the
 * button stays hidden until the reel has stopped. The button's callback leads through SetActivated
 * to Activate, which blocks the UI if it can, shrinks the button, shows the equipped state and
 * finally calls OnActivated with the booster option. Create builds the whole tree in code.
 */
#include "game/battle/hud/boosters/BoosterUI.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "kit/reflect/TypeOf.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Placement;

namespace {

// Accepts null so that unassigned editor fields can be passed without a check at each call.
void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

} // namespace

// Load-out boosters share two generic texts that carry an amount; the others use the key of their
// view configuration. With an Amount of 5 and torpedoes as primary ammo, the torpedo text is built
// with 5.
std::string BoosterUI::Title(const BoosterUIProperties& properties) {
    const Game::BoosterType type = properties.BoosterType();
    if (!BoosterExtensions::IsLoadOutType(type)) {
        return LocaHelper::GetText(properties.ViewConfig.titleLocKey);
    }
    const MissionVehicleData* vehicle =
        properties.MissionChunk ? properties.MissionChunk->MissionConfig().VehicleData.get() : nullptr;
    // No chunk or no vehicle data falls back to the shells text.
    const bool torpedoes = vehicle != nullptr && vehicle->IsPrimaryAmmoTorpedoType;
    const int32_t amount = properties.BoosterOption ? properties.BoosterOption->Amount : 0;
    return LocaHelper::GetText(torpedoes ? "offer_variant_extra_torpedoes" : "offer_variant_extra_shells", amount);
}

void BoosterUI::ShowBooster(const BoosterUIProperties& properties) {
    BoosterUIBase::ShowBooster(properties);
    InitializeSlot(properties);
    InitializePurchaseButton(properties);
    SetActive(_equippedText.Get(), false);
    SetLockedState(properties);
}

void BoosterUI::InitializeSlot(const BoosterUIProperties& properties) {
    BoosterSlotViewProperties slot;
    slot.Title = Title(properties);
    if (std::shared_ptr<BoosterViewProvider> provider = BoosterViewProvider::GetInstance()) {
        slot.Icon = provider->Icon(properties.ViewConfig);
    }
    slot.PossibleSprites = properties.PossibleBoosters;
    slot.Accented = properties.Accented;
    slot.Index = properties.Index;
    slot.Locked = properties.Locked;

    CombinedModePurchaseButton* button = _purchaseButton.Get();
    if (properties.UseSlotAnim) {
        // Hidden before the spin begins, since Spin's callback is what brings it back, growing
        // from scale 0.
        SetActive(button, false);
        if (_slot) {
            // Captured through a handle because the button may be destroyed during the seconds the
            // reel runs.
            const engine::Ref<CombinedModePurchaseButton> shown(button);
            _slot->Spin(slot, [shown] {
                if (!shown) {
                    return;
                }
                engine::Transform* at = shown->transform();
                at->SetLocalScale(engine::Vector3(0.0f));
                shown->gameObject()->SetActive(true);
                engine::TransformTweens::DOScale(at, 1.0f, ButtonRevealDuration).SetEase(kit::Ease::OutQuad);
            });
        }
        return;
    }
    SetActive(button, !properties.Locked);
    if (button != nullptr) {
        // Activate shrinks the button to 0, so a slot shown again needs its full scale back.
        button->transform()->SetLocalScale(engine::Vector3(1.0f));
    }
    if (_slot) {
        _slot->SetBooster(slot);
    }
}

void BoosterUI::InitializePurchaseButton(const BoosterUIProperties& properties) {
    CombinedModePurchaseButton* button = _purchaseButton.Get();
    if (button == nullptr) {
        return;
    }
    const bool rv = properties.RvEnabled();
    const std::string message = rv ? LocaHelper::GetText("boosters_get_button") : std::string();
    if (button->adsButton) {
        button->adsButton->SetRewardType(properties.ViewConfig.rvPlacement);
    }
    // The cast through int32_t keeps the sign: a negative placement value such as -1 is
    // sign-extended to 64 bits before its name is looked up.
    const std::string placementName = kit::EnumOf<EAdsPlacementType>().ToText(
        static_cast<uint64_t>(static_cast<int32_t>(properties.ViewConfig.rvPlacement)));
    button->SetPlacement(AnalyticsPlacement(Placement::level_start, properties.LevelIdentifier(), placementName));
    const Pellan::PellanKeltaIntegration::Load::BoosterConfig* row = properties.BoosterConfig();
    const engine::Ref<BoosterUI> self(this);
    // A missing row gives a price of 0. The callback holds a handle, so it does nothing once this
    // slot is gone.
    button->Configure(message, rv, row != nullptr ? row->PointsPrice : 0, [self] {
        if (self) {
            self->SetActivated();
        }
    });
}

// Works in both directions: a slot shown again as unlocked loses the overlay and gets its images
// back to full alpha. The unlock text is only written while locked.
void BoosterUI::SetLockedState(const BoosterUIProperties& properties) {
    const bool locked = properties.Locked;
    if (_lockedState._object) {
        _lockedState._object->SetActive(locked);
    }
    if (locked && _lockedState._unlockText) {
        const Pellan::PellanKeltaIntegration::Load::BoosterConfig* row = properties.BoosterConfig();
        _lockedState._unlockText->SetText(LocaHelper::GetText("booster_unlocks_at", row ? row->UnlockLevel : 0));
    }
    for (auto& image : _lockedState._images) {
        if (image) {
            image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, locked ? 0.5f : 1.0f));
        }
    }
}

void BoosterUI::SetActivated() {
    // Run through _tasks so that OnDestroy can stop the feedback midway.
    _tasks->Run(Activate(), "BoosterUI.Activate");
}

kit::Task<> BoosterUI::Activate() {
    const engine::Ref<BoosterUI> self(this);
    UIManager* ui = nullptr;
    // `ui` stays null when nothing is resolved, and the feedback then runs without blocking input.
    PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, ui);
    if (ui != nullptr) {
        ui->RequestUIInteractionBlock(this);
    }

    // An earlier feedback must end before _seq is replaced, or two sequences could scale the same
    // button.
    _seq->Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    if (CombinedModePurchaseButton* button = _purchaseButton.Get()) {
        seq.Append(
            engine::TransformTweens::DOScale(button->transform(), 0.0f, FeedbackDuration).SetEase(kit::Ease::InBack));
    } else {
        // Without a button the same time passes, so the later steps keep their timing.
        seq.AppendInterval(FeedbackDuration);
    }
    seq.OnComplete([self] {
        if (!self) {
            return;
        }
        SetActive(self->_purchaseButton.Get(), false);
        if (self->_activationVFX) {
            self->_activationVFX->SetActive(true);
        }
        SetActive(self->_equippedText.Get(), true);
    });
    seq.SetTarget(gameObject());
    *_seq = seq;
    kit::Task<> feedback = kit::WaitForTween(seq);
    co_await feedback;
    // The equipped state stays on view for this wait while the interaction block still holds.
    co_await kit::Delay(AfterFeedbackWait);

    if (ui != nullptr) {
        // Unblocking comes before the notification, so a handler that opens other UI does not meet
        // this slot's block.
        ui->RequestUIInteractionUnblock(this);
    }
    if (self && OnActivated) {
        // The call goes through a copy: a handler that replaces OnActivated or destroys this slot
        // would otherwise destroy the function while it runs.
        Activated activated = OnActivated;
        activated(_boosterOption);
    }
}

void BoosterUI::OnDestroy() {
    // Tasks stop first, so Activate is no longer waiting on the sequence when that is killed.
    _tasks->KillAll();
    _seq->Kill(false);
    if (_purchaseButton) {
        // Covers the reveal tween of InitializeSlot, which is not part of _seq.
        kit::Tweens::Kill(_purchaseButton->transform());
    }
}

BoosterUI* BoosterUI::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("BoosterUI", parent);
    root->SetSizeDelta(engine::Vector2(360.0f, 640.0f));
    auto* slot = root->gameObject()->AddComponent<BoosterUI>();
    slot->_slot = BoosterSlotView::Create(root);

    engine::Button* button = engine::UiFactory::CreateButton("_purchaseButton", root);
    engine::GameObject* object = button->gameObject();
    object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -260.0f));
    object->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(320.0f, 110.0f));
    // The three components sit on one object and share its Button; the price text is shared as
    // well, between the purchase and points components.
    auto* purchase = object->AddComponent<CombinedModePurchaseButton>();
    auto* ads = object->AddComponent<AdsButton>();
    auto* points = object->AddComponent<PurchaseButtonCurrency>();
    purchase->button = button;
    purchase->messageText = engine::UiFactory::CreateText("messageText", object->transform(), "");
    purchase->priceText = engine::UiFactory::CreateText("priceText", object->transform(), "");
    purchase->priceIcon = engine::UiFactory::CreateRect("priceIcon", object->transform())->gameObject();
    purchase->adButtonIndicator = engine::UiFactory::CreateRect("adButtonIndicator", object->transform())->gameObject();
    purchase->adsButton = ads;
    ads->button = button;
    purchase->purchaseButtonPoints = points;
    points->button = button;
    points->priceText = purchase->priceText;
    slot->_purchaseButton = purchase;

    engine::GameObject* vfx = engine::UiFactory::CreateRect("_activationVFX", root)->gameObject();
    vfx->SetActive(false);
    slot->_activationVFX = vfx;

    engine::RectTransform* locked = engine::UiFactory::CreateRect("_lockedState", root);
    // Starts hidden, like the effect and the equipped text; SetLockedState decides on each
    // ShowBooster.
    locked->gameObject()->SetActive(false);
    slot->_lockedState._object = locked->gameObject();
    slot->_lockedState._unlockText = engine::UiFactory::CreateText("_unlockText", locked, "");
    slot->_lockedState._images.emplace_back(engine::UiFactory::CreateImage("_lockIcon", locked));

    engine::Text* equipped = engine::UiFactory::CreateText("_equippedText", root, "boosters_equipped");
    equipped->gameObject()->SetActive(false);
    slot->_equippedText = equipped;
    return slot;
}

} // namespace Game::Core::UI
