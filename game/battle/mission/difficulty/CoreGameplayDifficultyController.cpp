/*
 * Scales unit health, damage and enemy movement of a level by the difficulty rating. When a level
 * has loaded, one rating is read, the units' health is rewritten at once, and the damage values
 * and the dodge handler are kept in a LevelScaling. Two subscriptions then work from it while the
 * level runs: a hook that multiplies damaging health operations, and a precision-strike handler
 * that trims the bonus part of the operation under way. An unload request, another load or Dispose
 * clears those subscriptions before the scaling goes. At the level's start the values are also
 * handed out for tracking and, in debug builds, may be shown on a panel.
 */
#include "game/battle/mission/difficulty/CoreGameplayDifficultyController.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "engine/device/Application.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/hud/types/IDebugInformationScreen.h"
#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/PlaneGameUnit.h"
#include "game/battle/units/kinds/Ship.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/units/world/EnemyUnitMovementActionsHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/online/analytics/AnalyticsDictionary.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"

namespace Game {
namespace {

using Core::MissionProgressType;
using Core::UI::DebugInformationScreenProperties;
using Core::UI::IDebugInformationScreen;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfiguration;
using Pellan::PellanKeltaIntegration::Load::DamageScaleData;
using Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData;
using Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData;
using Pellan::PellanKeltaIntegration::Load::PlayerDamageScaleSnapshot;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The developer's switch of the debug panel, kept per engine.
class DifficultyDebugTextSwitch final : public kit::LoopService {
public:
    explicit DifficultyDebugTextSwitch(kit::MainLoop&) {}
    // Off until SetShouldDisplayDebugText changes it.
    bool On = false;
};

// value rounded half to even, within the int range.
int32_t RoundedAmount(float value) {
    // The next float above this one is 2^31 itself, which an int32_t cannot hold, so the clamp has
    // to come before the rounding. Half to even means that 2.5 becomes 2 and 3.5 becomes 4.
    constexpr float Top = 2147483520.0f; // the largest float below 2^31
    return kit::Math::RoundToInt(static_cast<double>(std::clamp(value, -Top, Top)));
}

// Gives null when the mission's context cannot supply a T, so callers have to test the result.
template <class T> T* FromMission() {
    T* found = nullptr;
    return Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Mission, found) ? found : nullptr;
}

} // namespace

// What the running level was scaled with: the damage tables' switches and
// values at the rating of its load, and its dodge handler.
struct CoreGameplayDifficultyController::LevelScaling {
    // The switches are copied together with the values, so every hit in a level is scaled alike,
    // even if the rating moves while it is played.
    bool PlayerDamageEnabled = false;
    PlayerDamageScaleSnapshot PlayerDamage;
    bool EnemyDamageEnabled = false;
    PlayerDamageScaleSnapshot EnemyDamage;
    // Stays null when the movement scaling is off or there is no units container.
    std::unique_ptr<Units::EnemyUnitMovementActionsHandler> Movement;
};

CoreGameplayDifficultyController::CoreGameplayDifficultyController() = default;
// Defined here, where LevelScaling is complete; the owning pointer could not destroy it where the
// type is only declared.
CoreGameplayDifficultyController::~CoreGameplayDifficultyController() = default;

void CoreGameplayDifficultyController::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _ownershipHandler = container.TryResolve<Weapons::OwnershipHandler>();
    _preOperationHooks = container.TryResolve<Weapons::IPreHealthOperationStreamProvider>();
    _missionManager = container.TryResolve<MissionManager>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _ratingHandler = container.TryResolve<AdaptiveDifficultyRatingHandler>();
    _configManager = container.TryResolve<ConfigManager>();
}

void CoreGameplayDifficultyController::OnAllInitFinished() {
    // A configuration that is already set is kept. With none at all, the accessors below return
    // switched-off tables.
    if (!_configuration && _configManager) {
        if (_configManager->InitFinished()) {
            _configuration = &_configManager->Get<CoreGameplayDifficultyConfiguration>().GetDeserialized();
        } else {
            kit::Log::Warning("CoreGameplayDifficultyController: the configuration has not started; no level is "
                              "scaled");
        }
    }
    // Keeps a second call from subscribing twice. Two load handlers would scale the same units
    // twice: at a factor of 1.5, health of 100 would become 150 and then 225.
    _mainEventHandles.Clear();
    _mainEventHandles.Add(_signalBus->Subscribe<LevelStartedSignal>(
        [this](const LevelStartedSignal& signal) { OnLevelStarted(signal); }));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelLoadCompleteSignal>([this] { OnLevelLoadComplete(); }));
    _mainEventHandles.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>([this] {
        // The subscriptions end before the scaling they read is destroyed.
        _levelEventHandles.Clear();
        _level.reset();
    }));
}

void CoreGameplayDifficultyController::Dispose() {
    // The main subscriptions go first, so that no level load can build a new scaling after this.
    _mainEventHandles.Clear();
    _levelEventHandles.Clear();
    _level.reset();
}

namespace {

// Without a current mission the Regular tables apply, the same fallback as the rating handler's
// ProgressType.
MissionProgressType ProgressOf(const MissionManager* manager) {
    return manager && manager->CurrentMissionConfig ? manager->CurrentMissionConfig->MissionProgressType
                                                    : MissionProgressType::Regular;
}

// A table's own default, switched off, for a controller without tables.
template <class T> const T& SwitchedOff() {
    // Static, so that the accessors can return a reference that outlives the call; there is one
    // instance per table type.
    static const T none{};
    return none;
}

} // namespace

// The table is looked up at each call, because the progression belongs to the current mission.
// Inside the class the method's name hides the type of the same name, which is why the fallback
// spells the type out in full.
const EnemyHpScaleData& CoreGameplayDifficultyController::EnemyHpScaleData() const {
    return _configuration ? _configuration->enemyUnitHpScalingConfiguration.GetHpScaleData(ProgressOf(_missionManager))
                          : SwitchedOff<Pellan::PellanKeltaIntegration::Load::EnemyHpScaleData>();
}

const EnemyMovementScaleData& CoreGameplayDifficultyController::EnemyMovementScaleData() const {
    return _configuration ? _configuration->enemyUnitMovementScalingConfiguration.GetMovementScaleData(
                                ProgressOf(_missionManager))
                          : SwitchedOff<Pellan::PellanKeltaIntegration::Load::EnemyMovementScaleData>();
}

// The player's and the enemies' damage tables share one type, so only the configuration section
// tells them apart. Mixing up the two accessors would still compile.
const DamageScaleData& CoreGameplayDifficultyController::PlayerDamageScaleData() const {
    return _configuration
               ? _configuration->playerDamageScalingConfiguration.GetDamageScaleData(ProgressOf(_missionManager))
               : SwitchedOff<DamageScaleData>();
}

const DamageScaleData& CoreGameplayDifficultyController::EnemyDamageScaleData() const {
    return _configuration
               ? _configuration->enemyDamageScalingConfiguration.GetDamageScaleData(ProgressOf(_missionManager))
               : SwitchedOff<DamageScaleData>();
}

// Without a rating handler this is the player's level with negatives as 0, the same value the
// handler gives when its adaptive rules are off. With a handler, the call may store a decay step
// in the player's data although this method is const.
uint32_t CoreGameplayDifficultyController::Rating() const {
    if (_ratingHandler) {
        return _ratingHandler->DifficultyRating();
    }
    const int32_t level =
        _missionManager && _missionManager->CurrentMissionConfig ? _missionManager->CurrentMissionConfig->PlayerLevel : 0;
    return level > 0 ? static_cast<uint32_t>(level) : 0u;
}

// The pointer belongs to the level's scaling and dies with it, so it must not be kept past an
// unload or the next load. It is null before a level has loaded, in tutorials and when movement is
// not scaled.
Units::EnemyUnitMovementActionsHandler* CoreGameplayDifficultyController::MovementActionsHandler() const {
    return _level ? _level->Movement.get() : nullptr;
}

// Reads the rating once and uses it for health, movement and damage, so that these agree within a
// level.
void CoreGameplayDifficultyController::OnLevelLoadComplete() {
    // A level loaded over one that was never unloaded drops the old scaling.
    _levelEventHandles.Clear();
    _level.reset();
    // Comes after the reset, so a tutorial loaded over a scaled level does not inherit that
    // level's multipliers.
    if (!_missionManager || !_missionManager->CurrentMissionConfig || _missionManager->CurrentMissionConfig->IsTutorial()) {
        return;
    }
    const uint32_t rating = Rating();
    // Created even when every table is switched off. The damage values are filled in regardless,
    // and the handlers test the switches at each hit.
    _level = std::make_unique<LevelScaling>();

    if (const auto& hp = EnemyHpScaleData(); hp.IsEnabled) {
        ScaleHealth(hp.ReturnHpScaleRatio(rating));
    }
    // Without a units container the movement is left unscaled and nothing is logged.
    if (const auto& movement = EnemyMovementScaleData(); movement.IsEnabled && _unitsContainer) {
        _level->Movement = std::make_unique<Units::EnemyUnitMovementActionsHandler>(*_signalBus, *_unitsContainer,
                                                                                    movement.GetScaledData(rating));
    }
    const DamageScaleData& player = PlayerDamageScaleData();
    _level->PlayerDamageEnabled = player.IsEnabled;
    _level->PlayerDamage = player.GetScaledData(rating);
    const DamageScaleData& enemy = EnemyDamageScaleData();
    _level->EnemyDamageEnabled = enemy.IsEnabled;
    _level->EnemyDamage = enemy.GetScaledData(rating);

    // Subscribed whatever the switch says, as OnPrecisionStrike tests it itself.
    _levelEventHandles.Add(_signalBus->Subscribe<Weapons::PrecisionStrikeSignal>(
        [this](const Weapons::PrecisionStrikeSignal& signal) { OnPrecisionStrike(signal); }));
    // OnPrecisionStrike needs this provider too, to find the operation under way, so without it
    // neither kind of damage scaling can work.
    if (_preOperationHooks) {
        _levelEventHandles.Add(_preOperationHooks->Subscribe(
            [this](const Weapons::IHealthOperationInfo& info) { OnHealthOperation(info); },
            Weapons::HealthOperationPriorities::DifficultyModifier));
    } else {
        kit::Log::Error("CoreGameplayDifficultyController: no damage system in the mission; damage is not scaled");
    }
}

// The factor is applied to the base health a unit holds at this moment, and both the base and the
// current health are set to the result. Units that are neither ships nor planes keep theirs.
void CoreGameplayDifficultyController::ScaleHealth(float factor) {
    if (!_unitsContainer) {
        return;
    }
    auto scaled = [factor](int base) {
        // The float product is rounded half to even, so 5 at a factor of 0.5 gives 2. A negative
        // product ends at 0.
        return std::max(0, RoundedAmount(factor * static_cast<float>(base)));
    };
    // A ship is found as a component of the unit, while a plane is a kind of unit itself, hence
    // the component lookup first and the cast after it.
    for (Units::CoreGameUnit* unit : _unitsContainer->AllUnits()) {
        if (unit == nullptr) {
            continue;
        }
        // The current health too: a later chunk's ship or plane took its
        // model's health already (the mission is being played while the
        // chunk loads), and the level has not started, so nothing hit it.
        if (auto* ship = unit->GetComponent<Units::Ship>()) {
            const int health = scaled(ship->BaseHealthPoints());
            ship->SetBaseHealthPoints(health);
            ship->SetCurrentHealthPoints(health);
        } else if (auto* plane = dynamic_cast<Units::PlaneGameUnit*>(unit)) {
            const int health = scaled(plane->BaseHealthPoints());
            plane->SetBaseHealthPoints(health);
            plane->SetCurrentHealthPoints(health);
        }
    }
}

// The operator counts as the player's when it is the player's key itself or when the ownership
// handler says that the key owns it. Without that handler only the direct match is left, and
// everything else is scaled as enemy damage.
bool CoreGameplayDifficultyController::IsPlayers(const Weapons::IHealthOperationInfo& info) const {
    const Weapons::OwnerRef& op = info.Operator();
    if (op == Player::PlayerConstants::PlayerOwnershipKey) {
        return true;
    }
    return _ownershipHandler && _ownershipHandler->IsOwnedBy(op, Player::PlayerConstants::PlayerOwnershipKey);
}

// Negative amounts are damage; healing and zero pass unchanged. Whose table applies depends on the
// operator alone, not on who is hit.
void CoreGameplayDifficultyController::OnHealthOperation(const Weapons::IHealthOperationInfo& info) const {
    Weapons::IHealthOperationData* data = info.OperationData();
    if (!_level || data == nullptr || data->Amount() >= 0) {
        return;
    }
    const bool players = IsPlayers(info);
    // Each side has its own switch, so player damage can be scaled while enemy damage stays as it
    // is, and the other way round.
    if (!(players ? _level->PlayerDamageEnabled : _level->EnemyDamageEnabled)) {
        return;
    }
    const float multiplier = players ? _level->PlayerDamage.DamageMultiplier : _level->EnemyDamage.DamageMultiplier;
    // The amount keeps its sign under a positive multiplier: -10 at 1.5 becomes -15, and -25 at
    // 0.5 is -12.5, which rounds to the even -12.
    data->SetAmount(RoundedAmount(multiplier * static_cast<float>(data->Amount())));
}

// Takes the projectile from the signal but the amount from the health operation being processed,
// so the signal has to be fired while that operation is still passing through the hooks. It
// changes the amount in place.
void CoreGameplayDifficultyController::OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal) const {
    if (!_level || !_level->PlayerDamageEnabled) {
        return;
    }
    // The checks below run from left to right, so info is read only after the grab has succeeded
    // and filled it.
    const Weapons::IHealthOperationInfo* info = nullptr;
    if (!_preOperationHooks || !_preOperationHooks->TryGrabCurrentEvent(info) || info == nullptr ||
        info->OperationData() == nullptr) {
        kit::Log::Error("[HP_OP_INFO_MISSING] A precision strike came without a health operation under way; its "
                        "damage is not scaled");
        return;
    }
    if (signal.Projectile == nullptr) {
        kit::Log::Error("CoreGameplayDifficultyController: a precision strike without its projectile; its damage is "
                        "not scaled");
        return;
    }
    Weapons::IHealthOperationData& data = *info->OperationData();
    const float base = signal.Projectile->GetStatValue(Weapons::ProjectileStatType::Damage);
    const int amount = data.Amount();
    // Damage is negative, so this asks whether the operation does less than the projectile's own
    // damage. With a base of 10, an amount of -8 has no bonus part to cut and is left alone.
    if (-base < static_cast<float>(amount)) {
        return;
    }
    // Only the part above the projectile's own damage, which the precision
    // zone added, is cut; the base damage stays whole.
    const float kept = std::max(0.0f, 1.0f - _level->PlayerDamage.PrecisionShotReductionPercentage);
    // With a base of 10, an amount of -30 and a reduction of 0.25, the excess is -20, of which
    // 0.75 is kept as -15; taking off the base again gives -25.
    data.SetAmount(RoundedAmount((base + static_cast<float>(amount)) * kept - base));
}

// Runs for tutorials as well, because the dictionary is built from the tables and does not need a
// LevelScaling.
void CoreGameplayDifficultyController::OnLevelStarted(const LevelStartedSignal& signal) {
    if (signal.LevelInGameData) {
        signal.LevelInGameData->DifficultyParameters = CreateTrackingDictionary();
    }
    if (ShouldDisplayDebugText()) {
        ShowDebugText();
    }
}

// Reads the rating and the tables afresh instead of using the level's scaling. The values are
// therefore reported even where a table is switched off, so they do not prove that the level was
// scaled by them.
CoreGameplayDifficultyController::TrackingDictionary CoreGameplayDifficultyController::CreateTrackingDictionary() {
    const uint32_t rating = Rating();
    const PlayerDamageScaleSnapshot player = PlayerDamageScaleData().GetScaledData(rating);
    const PlayerDamageScaleSnapshot enemy = EnemyDamageScaleData().GetScaledData(rating);
    const auto movement = EnemyMovementScaleData().GetScaledData(rating);
    TrackingDictionary values(32);
    values.Set("difficultyRating", static_cast<int64_t>(rating));
    values.Set("PlayerDamageMultiplier", player.DamageMultiplier);
    values.Set("PlayerPrecisionShotReductionPercentage", player.PrecisionShotReductionPercentage);
    // The two damage keys without the Player prefix hold the enemy table's values.
    values.Set("DamageMultiplier", enemy.DamageMultiplier);
    values.Set("PrecisionShotReductionPercentage", enemy.PrecisionShotReductionPercentage);
    values.Set("NormalSpeedRatio", movement.NormalSpeedRatio);
    values.Set("AlertSpeedRatio", movement.AlertSpeedRatio);
    values.Set("CorrectDodgeDecisionPercentage", movement.CorrectDodgeDecisionPercentage);
    values.Set("HpScaleRatio", EnemyHpScaleData().ReturnHpScaleRatio(rating));
    return values;
}

// Fetches the controller from the mission's context instead of using this object's members.
// Outside debug builds, without a main loop or without a mission context it returns quietly.
void CoreGameplayDifficultyController::ShowDebugText() {
    if (!kit::MainLoop::Current() || !engine::Application::isDebugBuild() ||
        !Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        return;
    }
    auto* ui = FromMission<Core::UIManager>();
    auto* controller = FromMission<CoreGameplayDifficultyController>();
    auto* mission = FromMission<MissionManager>();
    if (!ui || !controller || !mission) {
        return;
    }
    // A failure while building or opening the panel is logged here, so it does not spread into the
    // level start that asked for it.
    try {
        // A panel left open by an earlier call is closed first, so that the new text replaces it.
        ui->TryClose<IDebugInformationScreen>();
        TrackingDictionary values = controller->CreateTrackingDictionary();
        // The band is added to this local dictionary only, so the limits appear on the panel but
        // not in the tracked parameters.
        if (controller->_ratingHandler) {
            const auto band = controller->_ratingHandler->CurrentSnapshot();
            values.Set("Difficulty Rating MIN", static_cast<int64_t>(band.MinRating));
            values.Set("Difficulty Rating MAX", static_cast<int64_t>(band.MaxRating));
        }
        std::string text = "[";
        // Marks the first entry, which gets no newline before it, so the text starts right after
        // the opening bracket and has no trailing newline before the closing one.
        bool first = true;
        for (const auto& entry : values) {
            // Each entry on its own line, as the panel shows them.
            text += (first ? "" : "\n") + entry.Key + ":" +
                    Pellan::PellanKeltaIntegration::AnalyticsDictionaries::ToText(entry.Value);
            first = false;
        }
        text += "]";
        ui->Open<IDebugInformationScreen>(std::make_shared<DebugInformationScreenProperties>(std::move(text)));
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("CoreGameplayDifficultyController: the difficulty's debug text failed: ") +
                        error.what());
    }
}

bool CoreGameplayDifficultyController::ShouldDisplayDebugText() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (!loop || !engine::Application::isDebugBuild()) {
        return false;
    }
    // Looks the switch up without requiring it to exist; a null result counts as off.
    const auto* debugSwitch = loop->FindService<DifficultyDebugTextSwitch>();
    return debugSwitch && debugSwitch->On;
}

// Stores the choice first and touches the panel afterwards, so the choice is kept even when there
// is no mission to show it in.
void CoreGameplayDifficultyController::SetShouldDisplayDebugText(bool value) {
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (!loop) {
        return;
    }
    if (!engine::Application::isDebugBuild()) {
        kit::Log::Warning("CoreGameplayDifficultyController: the difficulty's debug text works in development builds "
                          "only");
        return;
    }
    auto& debugSwitch = loop->Service<DifficultyDebugTextSwitch>();
    // Setting the same value again returns here, so an open panel is not closed and rebuilt.
    if (debugSwitch.On == value) {
        return;
    }
    debugSwitch.On = value;
    // Outside a mission nothing can be shown yet; the next level start reads the stored switch.
    if (!Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        return;
    }
    auto* ui = FromMission<Core::UIManager>();
    if (!ui) {
        return;
    }
    // During a mission the change shows at once instead of waiting for the next level start.
    if (value) {
        ShowDebugText();
    } else {
        ui->TryClose<IDebugInformationScreen>();
    }
}

} // namespace Game
