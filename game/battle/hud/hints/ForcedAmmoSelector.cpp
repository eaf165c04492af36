/*
 * Makes the player switch to a given ammunition by pointing a tutorial finger at the buttons to
 * press. ForcedAmmoSelection unlocks and stocks the ammunition, has ForcedGunSelection bring up a
 * gun that takes it, and then waits for the ammunition itself. Both wait on switch signals, and
 * the finger screen passes from the gun step to the ammunition step, which moves or closes it. The
 * steps run as coroutines, so panels and screens are looked up again after a wait instead of being
 * trusted to still exist.
 */
#include "game/battle/hud/hints/ForcedAmmoSelector.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/hints/SignalWait.h"
#include "game/battle/hud/types/IAmmunitionPanel.h"
#include "game/battle/hud/types/ITutorialFingerScreen.h"
#include "game/battle/hud/types/IWeaponPanel.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/core/util/collections/ObjectQueue.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/weapons/AmmoConfigDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/tasks/Waits.h"

namespace Game {

using Core::UI::IAmmunitionPanel;
using Core::UI::ITutorialFingerScreen;
using Core::UI::IWeaponPanel;
using Core::UI::TutorialFingerScreenProps;

ForcedAmmoSelector::ForcedAmmoSelector(kit::DiContainer& container) {
    Inject(container);
}

// A service that cannot be resolved leaves a null pointer; the methods check for it and do nothing
// or report nothing found.
void ForcedAmmoSelector::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _uiManager = container.TryResolve<Core::UIManager>();
    _ammoHandler = container.TryResolve<Weapons::AmmoHandler>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _ammunitionManager = container.TryResolve<Player::PlayerAmmunitionManager>();
    GunSystemsManager = container.TryResolve<Weapons::PlayerGunSystemsManager>();
}

Data::PlayerAmmoInventoryData* ForcedAmmoSelector::Inventory() const {
    return _dataManager ? _dataManager->Find<Data::PlayerAmmoInventoryData>() : nullptr;
}

// When _ammunition is set its answer is final, and the inventory is not asked.
bool ForcedAmmoSelector::IsEnabled(const std::string& ammoId) const {
    if (_ammunition) {
        return _ammunition->IsEnabled(ammoId);
    }
    const Data::PlayerAmmoInventoryData* inventory = Inventory();
    return inventory && inventory->IsEnabled(ammoId);
}

bool ForcedAmmoSelector::CanSelect(const std::string& ammoId) const {
    return GetRequiredGun(ammoId) != nullptr;
}

// Returns the first controller that offers the ammunition, so the order of the controllers decides
// when several do. Null means that no gun takes it.
Weapons::IGunController* ForcedAmmoSelector::GetRequiredGun(const std::string& ammoId) const {
    if (!GunSystemsManager) {
        return nullptr;
    }
    for (Weapons::IGunController* controller : GunSystemsManager->GunControllers()) {
        if (!controller) {
            continue;
        }
        for (const std::shared_ptr<Weapons::AmmoBlueprint>& ammo : controller->AvailableAmmunitionTypes()) {
            if (ammo && ammo->Identifier() == ammoId) {
                return controller;
            }
        }
    }
    return nullptr;
}

// Without current ammunition this is an empty string, which differs from the identifier of a real
// one.
std::string ForcedAmmoSelector::GetCurrentAmmo() const {
    const Weapons::AmmoBlueprint* current = _ammunitionManager ? _ammunitionManager->Current() : nullptr;
    return current ? current->Identifier() : std::string();
}

// An empty optional compares unequal to any identifier, so having no current gun counts as having
// the wrong one.
std::optional<std::string> ForcedAmmoSelector::GetCurrentGun() const {
    Weapons::IGunController* current = GunSystemsManager ? GunSystemsManager->Current() : nullptr;
    if (!current || !current->ControlledGun()) {
        return std::nullopt;
    }
    return current->ControlledGun()->Identifier();
}

engine::RectTransform* ForcedAmmoSelector::RectOf(engine::Button* button) {
    return button ? button->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Null when the panel is not open or has no buttons. The panel is looked up on each call, so the
// result should not be kept across a wait.
engine::RectTransform* ForcedAmmoSelector::FirstAmmoSwitchButton() const {
    IAmmunitionPanel* panel = nullptr;
    if (!_uiManager || !_uiManager->TryGetScreen(panel) || !panel) {
        return nullptr;
    }
    const std::vector<engine::Button*> buttons = panel->AmmoSwitchButtons();
    return buttons.empty() ? nullptr : RectOf(buttons.front());
}

engine::RectTransform* ForcedAmmoSelector::GunSwitchButton() const {
    IWeaponPanel* panel = nullptr;
    if (!_uiManager || !_uiManager->TryGetScreen(panel) || !panel) {
        return nullptr;
    }
    return RectOf(panel->GunSwitchButton());
}

// Compares identifiers rather than pointers, so the blueprint objects need not be the same.
bool ForcedAmmoSelector::IsInQueueOf(const Weapons::IGunController& gun, const std::string& ammoId) const {
    const Player::PlayerAmmunitionManager::AmmoQueue* queue =
        _ammunitionManager ? _ammunitionManager->QueueOf(&gun) : nullptr;
    if (!queue) {
        // No queue yet: the gun's ammunition is not known, nothing to hold it back.
        return true;
    }
    return std::any_of(queue->ObjectList.begin(), queue->ObjectList.end(),
                       [&ammoId](const Weapons::AmmoBlueprint* ammo) { return ammo && ammo->Identifier() == ammoId; });
}

void ForcedAmmoSelector::CloseFinger() {
    if (_uiManager) {
        _uiManager->TryClose<ITutorialFingerScreen>();
    }
}

// Returns without forcing anything when the ammunition is unknown or disabled, no gun takes it or
// a service is missing. Unlocking and stocking come before the queue check, so they remain even
// when the choice is then not forced.
kit::Task<> ForcedAmmoSelector::ForcedAmmoSelection(std::string ammoId, kit::CancellationToken token, bool showBg,
                                                    std::optional<int32_t> amount) {
    Weapons::AmmoBlueprint* ammo = nullptr;
    if (!_ammoHandler || !_ammoHandler->TryGetBlueprint(ammoId, ammo) || !ammo) {
        co_return;
    }
    Data::PlayerAmmoInventoryData* inventory = Inventory();
    Weapons::IGunController* requiredGun = GetRequiredGun(ammoId);
    if (!inventory || !IsEnabled(ammoId) || !requiredGun || !_uiManager || !_signalBus) {
        co_return;
    }
    if (!inventory->IsUnlocked(ammoId)) {
        inventory->SetUnlocked(ammoId);
    }
    // Both panels are opened up front because the finger needs their buttons as targets.
    if (!_uiManager->IsOpen<IAmmunitionPanel>()) {
        _uiManager->TryOpen<IAmmunitionPanel>();
    }
    if (!_uiManager->IsOpen<IWeaponPanel>()) {
        _uiManager->TryOpen<IWeaponPanel>();
    }
    // An amount from the caller wins; otherwise the default depends on whether the ammunition is a
    // torpedo.
    const int32_t wanted = amount.value_or(Weapons::TorpedoTypeConverter::IsTorpedo(*ammo) ? TorpedoStock : OtherStock);
    const int32_t owned = inventory->GetInventoryFor(ammoId);
    // Tops up to the wanted amount and never takes any away: owning 2 with 5 wanted adds 3, owning
    // 7 adds nothing.
    if (owned < wanted) {
        using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
        using Pellan::PellanKeltaIntegration::Placement;
        inventory->AddToInventory(ammoId, wanted - owned,
                                  AnalyticsPlacement(Placement::level, std::nullopt, std::string(StockSubPlacement)));
    }

    // The gun's ammunition of a level is fixed at its load: one unlocked just
    // now cannot be switched to before the next level, and a wait for it would
    // keep the level paused for good.
    if (!IsInQueueOf(*requiredGun, ammoId)) {
        kit::Log::Warning("ForcedAmmoSelector: " + ammoId + " is not among the ammunition " +
                          requiredGun->ControlledGun()->Identifier() +
                          " loads in this level; the choice is not forced");
        co_return;
    }
    kit::Task<> gun = ForcedGunSelection(requiredGun, token);
    co_await gun;
    // The gun may already have the right ammunition loaded. Waiting for a switch to it would then
    // hold the player up for a change that is not needed.
    if (GetCurrentAmmo() == ammoId) {
        CloseFinger();
        co_return;
    }

    engine::RectTransform* button = FirstAmmoSwitchButton();
    ITutorialFingerScreen* finger = nullptr;
    // The finger is still open when the gun step has used it, and is then moved instead of opened
    // anew.
    if (!_uiManager->IsOpen<ITutorialFingerScreen>() || !_uiManager->TryGetScreen(finger) || !finger) {
        _uiManager->TryOpen<ITutorialFingerScreen>(std::make_shared<TutorialFingerScreenProps>(button, showBg));
    } else {
        // Lets go of the gun button first, so the finger does not keep pointing at it during the
        // delay.
        finger->CleanTarget();
        bool moved = false;
        try {
            auto retarget = kit::Delay(RetargetSeconds, token);
            co_await retarget;
            moved = true;
        } catch (const kit::OperationCanceledException&) {
            // A finger pointing at nothing would stay over the level for good.
            CloseFinger();
            throw;
        }
        if (moved) {
            // The panel may have gone meanwhile.
            button = FirstAmmoSwitchButton();
            // The finger screen may have closed during the delay too, so the earlier pointer is
            // not reused.
            if (_uiManager->TryGetScreen(finger) && finger) {
                finger->SetTarget(button);
            }
        }
    }

    // Takes its own copy of the identifier and ignores switches to other ammunition, so the player
    // may try those without ending the wait.
    std::function<bool(const Weapons::AmmunitionSwitchedSignal&)> isTheAmmo =
        [ammoId](const Weapons::AmmunitionSwitchedSignal& signal) {
            return signal.AmmoBlueprint && signal.AmmoBlueprint->Identifier() == ammoId;
        };
    // Ends when the ammunition is current or the token is cancelled, and closes the finger either
    // way.
    while (true) {
        if (token.IsCancellationRequested()) {
            CloseFinger();
            co_return;
        }
        // A cancellation ends the wait quietly; the loop's next turn closes the finger.
        kit::Task<bool> switched = SignalWait::First<Weapons::AmmunitionSwitchedSignal>(*_signalBus, isTheAmmo, token);
        co_await switched;
        // Looks a frame after the signal, when its handlers have run. If the player has already
        // switched away again, the loop waits for the next switch.
        co_await kit::NextFrame();
        if (GetCurrentAmmo() == ammoId) {
            CloseFinger();
            co_return;
        }
    }
}

// Returns at once when the gun is already current. Otherwise the finger stays open at the end,
// after a cancellation too, and the caller has to move or close it.
kit::Task<> ForcedAmmoSelector::ForcedGunSelection(Weapons::IGunController* requiredGun, kit::CancellationToken token) {
    if (!requiredGun || !requiredGun->ControlledGun() || !_uiManager || !_signalBus) {
        co_return;
    }
    // Copied because it is needed after the wait begins; the signal's gun is matched by this
    // identifier, not by its controller.
    const std::string gunId = requiredGun->ControlledGun()->Identifier();
    if (GetCurrentGun() == gunId) {
        co_return;
    }
    _uiManager->TryOpen<ITutorialFingerScreen>(std::make_shared<TutorialFingerScreenProps>(GunSwitchButton()));
    std::function<bool(const Weapons::GunSwitchedSignal&)> isTheGun = [gunId](const Weapons::GunSwitchedSignal& signal) {
        return signal.Current && signal.Current->ControlledGun() && signal.Current->ControlledGun()->Identifier() == gunId;
    };
    kit::Task<bool> switched = SignalWait::First<Weapons::GunSwitchedSignal>(*_signalBus, isTheGun, token);
    co_await switched;
}

} // namespace Game
