/*
 * Turns the signals of the running mission into log lines. Follow subscribes the handlers to the
 * bus the view found and does so again when that bus changes; between its calls the signals
 * themselves drive the code. Handlers write their line at once, except the level's end, whose
 * finished text waits in one string for the next Follow. Shot counts and reward records gather
 * from the mission's start and are spent in the line about its result. Unit names come from the
 * view, so a unit it has not taken in yet gets a general word instead.
 */
#include "app/BattleStory.h"

#include <cstdio>
#include <cstdlib>

#include "app/BattleView.h"
#include "game/battle/flow/types/UnitType.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/environment/OceanManager.h"
#include "game/battle/flow/environment/WeatherEffectsController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/core/services/NightvisionFeature.h"
#include "game/core/util/scene/RenderPipelineUtil.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/player/types/AbilitySignals.h"
#include "game/battle/player/types/AbilityType.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "engine/scene/Component.h"
#include "kit/di/DiContainer.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/controllers/IGunController.h"
#include "game/battle/weapons/guns/IGun.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/battle/weapons/types/PlayerSystemSignals.h"
#include "game/battle/weapons/types/WeaponSwitchSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/config/sections/gameplay/MissionRewardSections.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace app {

BattleStory::BattleStory(BattleView& view) : _view(view) {}

BattleStory::~BattleStory() = default;

// The time is read when the text is made, not when it is written, so a text that is held back
// keeps the moment of its event. At 12.5 seconds "level won" becomes "[Battle] 12.50 s: level
// won".
std::string BattleStory::Text(const std::string& text) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", engine::Time::time());
    return "[Battle] " + std::string(time) + " s: " + text;
}

void BattleStory::Line(const std::string& text) {
    kit::Log::Info(Text(text));
}

void BattleStory::Follow() {
    // This comes before the look at the bus, so a held line is still written when the mission
    // scene has gone and the bus is null. The text has its prefix and time already; sending it
    // through Line would add them a second time.
    if (!_heldBack.empty()) {
        kit::Log::Info(_heldBack);
        _heldBack.clear();
    }
    kit::SignalBus* bus = _view.MissionBus();
    // Same bus as last time, null included: the subscriptions stand. Subscribing again each frame
    // would tell each event several times over.
    if (bus == _subscribedBus) {
        return;
    }
    // The old bus's handlers go first, also when no new bus follows. The new address is remembered
    // before the null test, so the frames outside a mission return early above. It serves for
    // comparison only and is not read through.
    _subscriptions.Clear();
    _subscribedBus = bus;
    if (!bus) {
        return;
    }
    // Sinkings have no subscription of their own: OnDamaged recognises them among these signals by
    // their type.
    _subscriptions.Add(bus->Subscribe<Game::Weapons::IUnitHealthDamagedSignal>(
        [this](const Game::Weapons::IUnitHealthDamagedSignal& signal) { OnDamaged(signal); }));
    // Asked for only where the bus declares it; on a bus without it the story goes on and just
    // lacks these lines. The two ability signals below are handled the same way.
    if (bus->IsSignalDeclared<Game::Weapons::IPlayerHealthDamagedSignal>()) {
        _subscriptions.Add(bus->Subscribe<Game::Weapons::IPlayerHealthDamagedSignal>(
            [this](const Game::Weapons::IPlayerHealthDamagedSignal& signal) { OnVehicleDamaged(signal); }));
    }
    _subscriptions.Add(bus->Subscribe<Game::Core::LevelEndedSignal>(
        [this](const Game::Core::LevelEndedSignal& signal) { OnLevelEnded(signal); }));
    // Clearing the flag here makes an ability that fails in the new level read as "not used" again
    // rather than "cut short".
    _subscriptions.Add(bus->Subscribe<Game::LevelLoadCompleteSignal>([this] {
        _levelOver = false;
        OnLevelBuilt();
    }));
    // Reset by mission, not by level: the counts run on through the levels in between, because the
    // result line gives the mission's total.
    _subscriptions.Add(bus->Subscribe<Game::MissionStartedSignal>([this] {
        _shots = 0;
        _rounds = 0;
        _winRecord = {};
        _loseRecord = {};
    }));
    _subscriptions.Add(bus->Subscribe<Game::Weapons::PlayerFiredSignal>(
        [this](const Game::Weapons::PlayerFiredSignal& signal) { OnFired(signal); }));
    _subscriptions.Add(bus->Subscribe<Game::Weapons::GunSwitchedSignal>(
        [](const Game::Weapons::GunSwitchedSignal& signal) { OnGunSwitched(signal); }));
    _subscriptions.Add(bus->Subscribe<Game::Weapons::AmmunitionSwitchedSignal>(
        [](const Game::Weapons::AmmunitionSwitchedSignal& signal) {
            if (signal.AmmoBlueprint) {
                Line("ammunition: " + signal.AmmoBlueprint->Identifier() + " loaded");
            }
        }));
    if (bus->IsSignalDeclared<Game::Player::IAbilityUsedSignal>()) {
        _subscriptions.Add(bus->Subscribe<Game::Player::IAbilityUsedSignal>(
            [](const Game::Player::IAbilityUsedSignal& signal) {
                Line("ability used: " + Game::AbilityTypeName(signal.AbilityType()));
            }));
    }
    if (bus->IsSignalDeclared<Game::Player::AbilityUseFailedSignal>()) {
        _subscriptions.Add(bus->Subscribe<Game::Player::AbilityUseFailedSignal>(
            [this](const Game::Player::AbilityUseFailedSignal& signal) {
                // The level's end cuts a running ability short: it answers
                // as not used, although it may have struck already.
                Line(_levelOver ? "ability cut short: " + Game::AbilityTypeName(signal.AbilityType) +
                                      " was still running when the level ended"
                                : "ability not used: " + Game::AbilityTypeName(signal.AbilityType) +
                                      " found nothing to act on");
            }));
    }
    _subscriptions.Add(bus->Subscribe<Game::MissionEndedSignal>(
        [this](const Game::MissionEndedSignal& signal) { OnMissionEnded(signal); }));
}

void BattleStory::OnLevelBuilt() {
    char sky[96] = "none";
    // Without a skybox the text stays "none". A long material name is cut to fit the buffer, since
    // snprintf writes no more than its size and still ends the string.
    if (const engine::Material* skybox = engine::RenderSettings::Active().skybox.Get()) {
        std::snprintf(sky, sizeof sky, "%s (exposure %.2f, horizon %.2f)", skybox->name().c_str(),
                      skybox->GetFloat("_Exposure"), skybox->GetFloat("_HorizonOffset"));
    }
    const Game::OceanManager* ocean = Game::OceanManager::Instance();
    std::string oceanName = "(no ocean manager)";
    if (ocean) {
        using Ocean = Game::OceanManager::OceanType;
        switch (ocean->CurrenType) {
        case Ocean::None:
            oceanName = "None";
            break;
        case Ocean::Ultra:
            oceanName = "Ultra";
            break;
        case Ocean::High:
            oceanName = "High";
            break;
        case Ocean::Medium:
            oceanName = "Medium";
            break;
        case Ocean::Low:
            oceanName = "Low";
            break;
        }
    }
    // The first object stands for the whole set. The tests must keep this order: front() on an
    // empty list is undefined, and an entry may be null.
    const bool underwater = ocean && !ocean->_underwaterObjects.empty() && ocean->_underwaterObjects.front() &&
                            ocean->_underwaterObjects.front()->activeSelf();
    const bool nightVision =
        Game::Core::RenderPipelineUtil::IsRendererFeatureActive<Game::Core::NightvisionFeature>(nullptr, false);
    std::string weather = "(no weather controller)";
    std::string mist = "off";
    // Three outcomes are kept apart: no Environment object or no controller on it leaves the text
    // in brackets, a controller without an active definition gives "none", and otherwise the
    // weather type is named. Mist stays "off" unless its object exists and is switched on.
    if (engine::GameObject* environment = engine::GameObject::Find("Environment")) {
        if (const auto* controller = environment->GetComponent<Game::WeatherEffectsController>()) {
            const Game::WeatherDefinition* active = controller->Active();
            // The step through int64_t widens a negative enum value with its sign, so -1 arrives
            // as all one bits and not as a small positive number.
            weather = active ? kit::EnumOf<Game::LevelWeatherType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(active->Type))) : std::string("none");
            mist = controller->_mistVfx && controller->_mistVfx->activeSelf() ? "on" : "off";
        }
    }
    Line("the level's sea and sky: ocean " + oceanName + (underwater ? " with the underwater set" : "") +
         ", skybox " + sky + ", night vision " + (nightVision ? "on" : "off") + "; weather " + weather + ", mist " +
         mist);
}

void BattleStory::OnDamaged(const Game::Weapons::IUnitHealthDamagedSignal& signal) {
    Game::Units::IGameUnit* receiver = signal.Receiver();
    if (!receiver) {
        return;
    }
    // The view takes units in once a frame, so one that spawned and was hit since then has no name
    // yet; a receiver without a core unit has none either.
    std::string name = _view.NameOf(receiver->CoreGameUnit());
    if (name.empty()) {
        name = "a unit";
    }
    // Damage operations carry their amount as a loss of health.
    const int damage = signal.OperationData() ? std::abs(signal.OperationData()->Amount()) : 0;
    Line("hit " + name + " for " + std::to_string(damage) + " damage, " +
         std::to_string(receiver->CurrentHealthPoints()) + " of " + std::to_string(receiver->BaseHealthPoints()) +
         " health left");
    // A destroying hit is told twice, first as a hit with its damage and then as the loss, so the
    // order of these two lines carries meaning.
    if (dynamic_cast<const Game::Weapons::IUnitDestroyedSignal*>(&signal)) {
        const Game::Units::CoreGameUnit* unit = receiver->CoreGameUnit();
        const bool flies = unit && unit->NavigationSpace() == Game::Units::UnitNavigationSpace::Aerial;
        // The type is tested before the navigation space, so a paratrooper is never told as a
        // plane. Whatever is neither paratrooper nor aerial ends in "sinks", a receiver without a
        // core unit included.
        if (unit && unit->UnitType() == Game::UnitType::Paratrooper) {
            Line("paratrooper down: " + name);
        } else {
            Line(flies ? "plane down: " + name : name + " sinks");
        }
    }
}

// The ammo's identifier decides: "BasicTorpedoHead" contains "Torpedo" and raises _shots, another
// name raises _rounds. A shot with no ammo attached counts as a torpedo. The search minds upper
// and lower case.
void BattleStory::OnFired(const Game::Weapons::PlayerFiredSignal& signal) {
    const Game::Weapons::Ammo* ammo = signal.AmmoFiredSignal ? signal.AmmoFiredSignal->Ammo() : nullptr;
    // Torpedoes are counted as the result counts them; a gun's rounds apart.
    if (ammo && ammo->Identifier().find("Torpedo") == std::string::npos) {
        ++_rounds;
    } else {
        ++_shots;
    }
}

void BattleStory::OnGunSwitched(const Game::Weapons::GunSwitchedSignal& signal) {
    // A missing controller and a controller without a gun both read "none". The "was" part below
    // depends on the previous controller alone, so the first gun fitted is told without it.
    const auto name = [](const Game::Weapons::IGunController* gun) {
        const Game::Weapons::IGun* body = gun ? gun->ControlledGun() : nullptr;
        return body ? body->Identifier() : std::string("none");
    };
    Line("guns: " + name(signal.Current) + " is the current gun" +
         (signal.Previous ? " (was " + name(signal.Previous) + ")" : std::string()));
}

std::string BattleStory::SourceOf(const Game::Weapons::OwnerRef& source) const {
    // A shot names the unit that fired it through the ownership records; a
    // unit's own controller is a part of the unit's object.
    Game::Weapons::OwnerRef owner = source;
    // Outside a mission, or without ownership records, the source itself is examined. It is also
    // kept when the records give no root or an empty one.
    kit::DiContainer* mission = _view.MissionContainer();
    if (auto* ownership = mission ? mission->TryResolve<Game::Weapons::OwnershipHandler>() : nullptr) {
        Game::Weapons::OwnerRef root;
        if (ownership->TryGetRootOwner(source, root) && root) {
            owner = root;
        }
    }
    const Game::Units::CoreGameUnit* unit = owner.As<Game::Units::CoreGameUnit>();
    // The owner may be the unit itself or a component somewhere below it; in the second case the
    // unit is looked for upwards through the parents.
    if (!unit) {
        if (const auto* part = owner.As<engine::Component>()) {
            unit = part->GetComponentInParent<Game::Units::CoreGameUnit>(true);
        }
    }
    if (unit) {
        const std::string name = _view.NameOf(unit);
        // A unit the view cannot name does not end the search: the owner's own name is tried next,
        // and only then the general phrase.
        if (!name.empty()) {
            return name;
        }
    }
    if (owner.IsNamed()) {
        return owner.Name();
    }
    return "an unseen source";
}

// The vehicle is not among the view's units, so it has a fixed wording, and only the dealer of the
// damage is looked up. A signal without operation data tells 0 damage.
void BattleStory::OnVehicleDamaged(const Game::Weapons::IPlayerHealthDamagedSignal& signal) {
    Game::Weapons::IHaveHealthPoints* vehicle = signal.Receiver();
    if (!vehicle) {
        return;
    }
    const int damage = signal.OperationData() ? std::abs(signal.OperationData()->Amount()) : 0;
    Line("the player's vehicle hit by " + SourceOf(signal.Operator()) + " for " + std::to_string(damage) + " damage, " +
         std::to_string(vehicle->CurrentHealthPoints()) + " of " + std::to_string(vehicle->BaseHealthPoints()) +
         " health left");
}

void BattleStory::OnLevelEnded(const Game::Core::LevelEndedSignal& signal) {
    // Set before anything else, so an ability failure that arrives from now on is told as cut
    // short. The text below is made now to fix its time, and the next Follow writes it.
    _levelOver = true;
    if (signal.Success) {
        _heldBack = Text(signal.SkippedLevel ? "level won (skipped)" : "level won");
        return;
    }
    _heldBack =
        Text("level lost (" +
             kit::EnumOf<Game::LoseType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(signal.LoseType))) + ")");
}

void BattleStory::NoteWinRecord(const Game::Core::UI::WinScreenProperties& record) {
    // The rank points the screen shows: the mission's and the port bonus.
    _winRecord = {true, record.PointsLevelCount, record.GoldLevelCount,
                  static_cast<int64_t>(record.MissionRankPoints) + record.PortsRankPoints};
}

void BattleStory::NoteLoseRecord(const Game::Core::UI::LoseScreenProperties& record) {
    // Meta points fill the gold hammers' place, as the result line names them. The rank points are
    // taken as one figure, with no port bonus added.
    _loseRecord = {true, record.PossibleUpgradePoints, record.PossibleMetaPoints, record.PossibleRankPoints};
}

void BattleStory::OnMissionEnded(const Game::MissionEndedSignal& signal) {
    const Game::MissionResultData* result = signal.MissionResult.get();
    if (!result) {
        Line("mission ended without a result");
        return;
    }
    std::string text = std::string("mission ") + (result->MissionSuccess ? "won" : "lost") + ", ";
    // The shots the story saw: the first tutorial counts no torpedoes, so
    // the result's own count is no use there.
    text += std::to_string(_shots) + " torpedoes used";
    // Rounds are mentioned only if there were some. Three torpedoes, no rounds and two of five
    // left give "mission won, 3 torpedoes used (2 of 5 left), ships sunk: 4" for four ships.
    if (_rounds > 0) {
        text += ", " + std::to_string(_rounds) + " rounds fired";
    }
    if (result->ShowTorpedoesLeft) {
        text += " (" + std::to_string(result->TorpedoesLeft()) + " of " + std::to_string(result->TotalTorpedoes) +
                " left)";
    }
    text += ", ships sunk: " + std::to_string(result->ShipsDestroyed);
    const auto amounts = [](const Rewards& rewards) {
        return std::to_string(rewards.upgradePoints) + " UpgradePoints, " + std::to_string(rewards.goldHammers) +
               " GoldHammers, " + std::to_string(rewards.rankPoints) + " RankPoints";
    };
    // The record of the screen comes first because it holds what the player was shown, rank points
    // included; the figures worked out below cover upgrade points and gold hammers only.
    if (result->MissionSuccess && _winRecord.known) {
        text += ", rewards: " + amounts(_winRecord);
    } else if (result->MissionSuccess) {
        // No win screen was seen: read now, from the configuration and the
        // mission scene's upgrade points, both there while the signal is
        // handled.
        const Game::MissionRewardValues values = Pellan::PellanKeltaIntegration::Load::MissionRewardSections::Current();
        text += ", rewards: " + std::to_string(result->GetUpgradePoints(values)) + " UpgradePoints, " +
                std::to_string(result->GetGoldHammerReward(values)) + " GoldHammers";
    } else {
        text += ", no rewards";
        if (_loseRecord.known) {
            text += " (a win would have paid " + amounts(_loseRecord) + ")";
        }
    }
    // Both are dropped once told, whichever was used, so a record cannot turn up in a later
    // mission's result. The shot counts stay until the next mission starts.
    _winRecord = {};
    _loseRecord = {};
    Line(text);
}

} // namespace app
