/*
 * Shows one upgrade type as a selectable entry and reports clicks on it over the signal bus. A
 * click only fires the selection signal; the entry's look changes when Show is called with the
 * selected type. The entry that matches also writes that type to an engine-wide service, where
 * CurrentlySelectedUpgrade reads it. Show ends by firing the signal that opens the section the
 * selected type belongs to.
 */
#include "game/menus/armory/UpgradeSelector.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/flow/MetaSignals.h"
#include "game/menus/main/MenuServices.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;

UpgradeSelector::Section UpgradeSelector::SectionOf(EAdsPlacementType type) {
    switch (type) {
    case EAdsPlacementType::GunDamage:
    case EAdsPlacementType::GunReload:
    case EAdsPlacementType::GunAccuracy:
    case EAdsPlacementType::GatlingGunDamage:
    case EAdsPlacementType::GatlingGunRoundsPerMinute:
    case EAdsPlacementType::GatlingGunAccuracy:
    case EAdsPlacementType::MachineGunDamage:
    case EAdsPlacementType::MachineGunRoundsPerMinute:
    case EAdsPlacementType::MachineGunAccuracy:
        return Section::Gun;
    case EAdsPlacementType::TorpedoSpeed:
    case EAdsPlacementType::TorpedoDamage:
    case EAdsPlacementType::TorpedoReload:
    case EAdsPlacementType::BonusTorpedos:
    // The artillery types share the torpedo section.
    case EAdsPlacementType::ArtilleryGunDamage:
    case EAdsPlacementType::ArtilleryGunReloadTime:
    case EAdsPlacementType::ArtilleryShellSpeed:
        return Section::Torpedo;
    case EAdsPlacementType::PointsRevenue:
    case EAdsPlacementType::Zoom:
    case EAdsPlacementType::Radar:
        return Section::Reward;
    // Types not listed above, None among them, belong to no section, and Show answers them with
    // the back signal.
    default:
        return Section::Back;
    }
}

EAdsPlacementType UpgradeSelector::CurrentlySelectedUpgrade(const engine::Component& component) {
    return component.gameObject()->engine().Service<UpgradeSelection>().Current;
}

void UpgradeSelector::Inject() {
    _services->bus = FindMenuService<kit::SignalBus>();
    _services->upgrades = FindMenuService<::UpgradeController>();
}

void UpgradeSelector::Awake() { Inject(); }

void UpgradeSelector::Start() {
    if (engine::Button* button = _button.Get()) {
        _services->click = button->onClick.Subscribe([this] {
            // Bus and type are read at the time of the click, so a bus found only by a later
            // Inject is used as well.
            if (kit::SignalBus* bus = _services->bus) {
                bus->Fire(Core::MetaSignals::SelectUpgradeSignal(_upgradeType));
            }
        });
    }
}

void UpgradeSelector::OnDestroy() { _services->click.Dispose(); }

void UpgradeSelector::Show(EAdsPlacementType selected) {
    // Covers a Show that comes before Awake, or a controller that was not available then. If it is
    // still missing, the entry stays as it was and no signal is fired.
    if (!_services->upgrades) {
        Inject();
    }
    ::UpgradeController* upgrades = _services->upgrades;
    kit::SignalBus* bus = _services->bus;
    if (!upgrades) {
        return;
    }
    if (engine::GameObject* can = _canUpgrade.Get()) {
        can->SetActive(upgrades->CanUpgrade(_upgradeType, 1));
    }
    if (engine::Text* label = _buttonText.Get()) {
        // A type at its maximum level gets the inactive colour, whether or not it is selected.
        label->SetColor(upgrades->IsUpgradeMaxLevel(_upgradeType) ? _inactiveColor : _activeColor);
    }
    const bool isSelected = selected == _upgradeType;
    // Only the matching entry writes the shared selection; the others leave it alone, so the order
    // in which entries are shown doesn't matter.
    if (isSelected) {
        gameObject()->engine().Service<UpgradeSelection>().Current = selected;
    }
    // Either object may be unset in the editor, so each is tested on its own. The idle mask below
    // takes the opposite state.
    for (engine::GameObject* shown : {_selected.Get(), _selectorMask.Get()}) {
        if (shown) {
            shown->SetActive(isSelected);
        }
    }
    if (engine::GameObject* idle = _idleMask.Get()) {
        idle->SetActive(!isSelected);
    }
    if (!bus) {
        return;
    }
    // The section follows the selected type, not this entry's own, so an entry that is not
    // selected fires the same signal as the one that is.
    switch (SectionOf(selected)) {
    case Section::Gun:
        bus->Fire(Core::MetaSignals::OpenGunSectionSignal{});
        break;
    case Section::Torpedo:
        bus->Fire(Core::MetaSignals::OpenTorpedoSectionSignal{});
        break;
    case Section::Reward:
        bus->Fire(Core::MetaSignals::OpenRewardSectionSignal{});
        break;
    case Section::Back:
        bus->Fire(Core::MetaSignals::BackFromUpgradeClickSignal{});
        break;
    }
}

} // namespace Game::Menus
