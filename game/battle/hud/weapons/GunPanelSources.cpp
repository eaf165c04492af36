/*
 * Looks up the mission's services in Inject, keeps them as plain pointers, and turns what they say
 * at the time of each call into value structs and callbacks for the fire and display rules. Inject
 * has to run before the answers mean anything, since every lookup starts from null pointers. The
 * structs are snapshots that do not follow later changes. The callbacks from FireHooks and
 * DisplaySources capture this object instead, so it must stay at its address and outlive whoever
 * holds them.
 */
#include "game/battle/hud/weapons/GunPanelSources.h"

#include <exception>

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/ammo/CoreAmmoPurchaseHandler.h"
#include "game/battle/player/ammo/PlayerAmmunitionManager.h"
#include "game/battle/player/cooldowns/PlayerWeaponCooldownHandler.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/AmmoHandler.h"
#include "game/battle/weapons/blueprints/Arsenal.h"
#include "game/battle/weapons/blueprints/GunHandler.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/player/PlayerGunSystemsManager.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/services/loca/UnlockTexts.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/AmmoTutorialData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/InventoryChangedData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Core::UI {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void GunPanelSources::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _ammunition = container.TryResolve<Player::PlayerAmmunitionManager>();
    _guns = container.TryResolve<Weapons::PlayerGunSystemsManager>();
    // Both handlers come through the arsenal, so they are set together. Unlike the directly
    // resolved services, they keep their previous value when a repeated Inject finds no arsenal;
    // the inventory and tutorial data behave the same way without a DataManager.
    if (auto* arsenal = container.TryResolve<Weapons::Arsenal>()) {
        _ammoHandler = &arsenal->AmmoHandler();
        _gunHandler = &arsenal->GunHandler();
    }
    _mission = container.TryResolve<MissionManager>();
    _stats = container.TryResolve<Weapons::StatHandler>();
    _cooldowns = container.TryResolve<Player::PlayerWeaponCooldownHandler>();
    _purchases = container.TryResolve<Player::CoreAmmoPurchaseHandler>();
    if (auto* data = container.TryResolve<Data::DataManager>()) {
        _inventory = data->Find<Data::PlayerAmmoInventoryData>();
        _tutorial = data->Find<Tutorial::Ammo::AmmoTutorialData>();
    }
    // The container's manager takes precedence over the process-wide instance.
    ConfigManager* config = container.TryResolve<ConfigManager>();
    if (!config) {
        config = ConfigManager::Instance();
    }
    // A section that is already set is kept, so one given through UseAmmoConfiguration wins
    // whether it came before or after Inject. Without a started configuration the pointer stays
    // null, and ammunition then reads as neither enabled nor premium.
    if (!_ammoConfig && config && config->InitFinished()) {
        _ammoConfig = &config->Get<Load::AmmoConfiguration>().GetDeserialized();
    }
}

Weapons::AmmoBlueprint* GunPanelSources::CurrentAmmo() const {
    return _ammunition ? _ammunition->Current() : nullptr;
}

Weapons::IGunController* GunPanelSources::CurrentGun() const {
    return _guns ? _guns->Current() : nullptr;
}

bool GunPanelSources::IsTutorialMission() const {
    return _mission && _mission->CurrentMissionConfig && _mission->CurrentMissionConfig->IsTutorial();
}

bool GunPanelSources::IsBonusMission() const {
    return _mission && _mission->CurrentMissionConfig && _mission->CurrentMissionConfig->IsBonus();
}

int GunPanelSources::ActiveGunCount() const {
    return _guns ? _guns->ActiveGunCount() : 0;
}

int32_t GunPanelSources::Owned(const std::string& ammoId) const {
    return _inventory ? _inventory->GetInventoryFor(ammoId) : 0;
}

bool GunPanelSources::IsEnabled(const std::string& ammoId) const {
    return _ammoConfig && _ammoConfig->IsEnabled(ammoId);
}

bool GunPanelSources::IsPremium(const std::string& ammoId) const {
    return _ammoConfig && _ammoConfig->IsPremium(ammoId);
}

// Null entries are dropped and duplicates kept, so positions here may differ from the gun's own
// list: A, null, B gives A, B, with B at index 1 instead of 2.
std::vector<std::string> GunPanelSources::AmmoTypesOf(const Weapons::IGunController* gun) {
    std::vector<std::string> types;
    if (!gun) {
        return types;
    }
    for (const std::shared_ptr<Weapons::AmmoBlueprint>& ammo : gun->AvailableAmmunitionTypes()) {
        if (ammo) {
            types.push_back(ammo->Identifier());
        }
    }
    return types;
}

std::vector<std::string> GunPanelSources::LevelAmmoTypes() const {
    std::vector<std::string> types;
    if (_ammunition) {
        for (const Weapons::AmmoBlueprint* ammo : _ammunition->AvailableAmmunitionBlueprints()) {
            if (ammo) {
                types.push_back(ammo->Identifier());
            }
        }
    }
    return types;
}

// An empty result stands for no configuration record as well as for a requirement that could not
// be turned into text.
std::string GunPanelSources::UnlockText(const std::string& ammoId) const {
    const Load::AmmoConfigData* record = _ammoConfig ? _ammoConfig->GetConfigFor(ammoId) : nullptr;
    if (!record) {
        return {};
    }
    try {
        return UnlockTexts::GetMainMenuUnlockLocalized(record->UnlockConfiguration());
    } catch (const std::exception& error) {
        // A requirement from a damaged file: the button stays locked, unlabelled.
        if (!_saidNoUnlockText) {
            // One flag serves the whole object, so after the first failure a different ammunition
            // identifier fails silently too. It is mutable because this method is const.
            _saidNoUnlockText = true;
            kit::Log::Error("[GunPanel] No lock text for " + ammoId + ": " + error.what());
        }
        return {};
    }
}

FireButtonRules::Ammunition GunPanelSources::AmmunitionFacts(const Weapons::AmmoBlueprint* ammo) const {
    FireButtonRules::Ammunition facts;
    if (!ammo) {
        return facts;
    }
    facts.exists = true;
    facts.identifier = ammo->Identifier();
    const Load::AmmoConfigData* record = _ammoConfig ? _ammoConfig->GetConfigFor(facts.identifier) : nullptr;
    facts.configured = record != nullptr;
    // Only a configured premium type can be locked. A premium type with no inventory to ask counts
    // as locked, while a type without a record counts as unlocked, whatever the inventory says.
    facts.locked = record && record->IsPremium && !(_inventory && _inventory->IsUnlocked(facts.identifier));
    if (facts.locked) {
        facts.unlockText = UnlockText(facts.identifier);
    }
    facts.owned = Owned(facts.identifier);
    if (_cooldowns) {
        _cooldowns->TryGetCooldownHandler(*ammo, facts.cooldown);
    }
    return facts;
}

FireButtonRules::Gun GunPanelSources::GunFacts(const Weapons::IGunController* gun) const {
    FireButtonRules::Gun facts;
    Weapons::IGun* body = gun ? gun->ControlledGun() : nullptr;
    Weapons::AmmoBlueprint* ammo = body ? body->CurrentMagazine().AmmoBlueprint() : nullptr;
    // Testing the body first also covers a null gun, so CanFire is not called on null. The
    // ammunition is the one in the gun's current magazine, which is looked up separately from what
    // CurrentAmmo returns.
    if (!body || !gun->CanFire() || !ammo) {
        return facts;
    }
    facts.canFire = true;
    facts.ammunitionIdentifier = ammo->Identifier();
    if (_cooldowns) {
        _cooldowns->TryGetCooldownHandler(*ammo, facts.ammunitionCooldown);
        // A failed lookup clears the gun timer explicitly, so the rules get null and not whatever
        // the call left behind.
        if (!_cooldowns->TryGetCooldownHandler(*body, facts.gunCooldown)) {
            facts.gunCooldown = nullptr;
        }
    }
    return facts;
}

FireButtonRules::Current GunPanelSources::CurrentFacts() const {
    const Weapons::AmmoBlueprint* ammo = CurrentAmmo();
    if (!ammo) {
        return {};
    }
    // The values are matched by position, so their order must follow the field order of Current.
    return {true, ammo->Identifier(), Owned(ammo->Identifier())};
}

FireButtonRules::Hooks GunPanelSources::FireHooks(std::string resetLabel) const {
    FireButtonRules::Hooks hooks;
    // The bus is read when the trigger is sent, not when the hook is made, so a later Inject takes
    // effect. Without a bus the press or release is dropped silently.
    hooks.sendTrigger = [this](bool pressed) {
        if (_bus) {
            _bus->Fire(Weapons::FireButtonStateChangedSignal{pressed});
        }
    };
    hooks.current = [this] { return CurrentFacts(); };
    hooks.resetLabel = std::move(resetLabel);
    return hooks;
}

// Zero also stands for a missing stat service, so a caller that divides by the rate has to test
// for it.
float GunPanelSources::RoundsPerMinute(const Weapons::IGunController* gun) const {
    Weapons::IGun* body = gun ? gun->ControlledGun() : nullptr;
    if (!body || !_stats) {
        return 0.0f;
    }
    return _stats->GetValueFor(*body, Weapons::GunStatType::RoundsPerMinute);
}

FireButtonRules::Timer GunPanelSources::FiredCooldown(const Weapons::PlayerFiredSignal& signal) const {
    FireButtonRules::Timer timer;
    Weapons::Ammo* ammo = signal.AmmoFiredSignal ? signal.AmmoFiredSignal->Ammo() : nullptr;
    // All failures end in a null timer. The conditions run left to right, so the lookup happens
    // only with both a fired ammunition and a cooldown service.
    if (!ammo || !_cooldowns || !_cooldowns->TryGetCooldownHandler(*ammo, timer)) {
        return nullptr;
    }
    return timer;
}

AmmoDisplayRules::Sources GunPanelSources::DisplaySources() const {
    AmmoDisplayRules::Sources sources;
    sources.isPremium = [this](const std::string& type) { return IsPremium(type); };
    // With no inventory each type reads as locked and unavailable, in line with the locked fact of
    // AmmunitionFacts.
    sources.isUnlocked = [this](const std::string& type) { return _inventory && _inventory->IsUnlocked(type); };
    sources.isAvailable = [this](const std::string& type) { return _inventory && _inventory->IsAvailable(type, true); };
    // The text is fetched at each call, so it follows the language in force then. The tests must
    // keep their order, because the blueprint is dereferenced only after the lookup succeeded and
    // gave a non-null pointer.
    sources.description = [this](const std::string& type) -> std::string {
        Weapons::AmmoBlueprint* blueprint = nullptr;
        if (!_ammoHandler || !_ammoHandler->TryGetBlueprint(type, blueprint) || !blueprint ||
            blueprint->LocalizationKeys().DescriptionKey.empty()) {
            return {};
        }
        return LocaHelper::GetText(blueprint->LocalizationKeys().DescriptionKey);
    };
    sources.switchHint = [] { return LocaHelper::GetText("tutorial_specialTorpedo_switch_description"); };
    return sources;
}

AmmoDisplayRules::Shown GunPanelSources::Shown(const Weapons::AmmoBlueprint* ammo, bool minimalisticSprite) const {
    AmmoDisplayRules::Shown shown;
    if (!ammo) {
        return shown;
    }
    shown.type = ammo->Identifier();
    shown.owned = Owned(shown.type);
    const std::string& nameKey = ammo->LocalizationKeys().ShortNameKey;
    // An empty key gives an empty name without asking for a translation.
    shown.name = nameKey.empty() ? std::string() : LocaHelper::GetText(nameKey);
    shown.sprite = minimalisticSprite ? ammo->RewardsSprites().MinimalisticBattleUISprite
                                      : ammo->RewardsSprites().BattleUISprite;
    return shown;
}

kit::Disposable GunPanelSources::OnInventoryChanged(
    std::function<void(const Data::InventoryChangedData&)> handler) const {
    // Without an inventory the handler is discarded and will not be called, even if a later Inject
    // finds one. A caller that may run before Inject has to subscribe again.
    if (!_inventory) {
        return {};
    }
    return _inventory->TorpedoInventoryUpdated.AsObservable().Subscribe(std::move(handler));
}

} // namespace Game::Core::UI
