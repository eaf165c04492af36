/*
 * Connects HP providers to the signal bus and does the arithmetic they share. Inject has to run
 * before OnInitFinishedFor, which subscribes on the injected bus and then calls the derived hook.
 * Mission signals set and clear MissionConfig, and that field decides whether a health change is
 * followed up by a delayed read. Base HP comes straight from the blueprint, while current HP is
 * left to the derived class, so healing and the HP-changed signal build on its answer.
 */
#include "game/battle/player/health/HpProviderBase.h"

#include <algorithm>

#include "engine/scene/Ref.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/flow/GameFlowManager.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game {

namespace {

// Reads the holder's health one frame after the change, for the mission
// that was running when it came. A holder that is an engine object and was
// destroyed meanwhile is not read.
kit::Task<> ReadHealthNextFrame(engine::Ref<Weapons::IHaveHealthPoints> receiver,
                                std::shared_ptr<MissionConfig> missionConfig,
                                std::function<void(int32_t, const std::shared_ptr<MissionConfig>&)> report) {
    // The parameters are taken by value so that the coroutine owns them across the wait;
    // references could dangle by the time it resumes.
    auto frame = kit::NextFrame();
    co_await frame;
    if (Weapons::IHaveHealthPoints* holder = receiver.Get()) {
        report(holder->CurrentHealthPoints(), missionConfig);
    }
}

} // namespace

HpProviderBase::HpProviderBase() = default;
HpProviderBase::~HpProviderBase() = default;

void HpProviderBase::Inject(kit::DiContainer& container) {
    SignalBus = &container.Resolve<kit::SignalBus>();
    _vehicleHandler = &container.Resolve<Weapons::VehicleHandler>();
    // The address of the property is kept, not its value, so CurrentProgressType reads whatever is
    // current at the time of the call.
    if (auto* flow = container.TryResolve<Core::GameFlowManager>()) {
        _progression = &flow->CurrentProgression();
    }
}

void HpProviderBase::OnInitFinishedFor(Data::DataManager& dataManager) {
    VehicleData = &dataManager.Get<Data::VehicleData>();
    // With no bus injected nothing is subscribed, yet the derived hook below still runs.
    if (SignalBus != nullptr) {
        _subscriptions.Add(SignalBus->Subscribe<Weapons::IPlayerHealthChangedSignal>(
            [this](const Weapons::IPlayerHealthChangedSignal& signal) { HandlePlayerHealthChanged(signal); }));
        _subscriptions.Add(SignalBus->Subscribe<MissionStartedSignal>(this, &HpProviderBase::HandleMissionStarted));
        _subscriptions.Add(SignalBus->Subscribe<MissionEndedSignal>([this] { HandleMissionEnded(); }));
        _subscriptions.Add(SignalBus->Subscribe<Core::VehicleHealRequestSignal>(
            [this](const Core::VehicleHealRequestSignal& signal) { OnHealRequest(signal); }));
    }
    // Runs last, so an override finds VehicleData set and the subscriptions in place.
    OnInitFinished(dataManager);
}

void HpProviderBase::Dispose() {
    // Subscriptions go first so that no signal can start a new task after the kill. Pending tasks
    // hold this object's address and must not outlive it.
    _subscriptions.Clear();
    _tasks.KillAll();
    OnDispose();
}

int32_t HpProviderBase::BaseHpOf(const Player::PlayerVehicleBlueprint& bp) {
    return static_cast<int32_t>(bp.StatData().GetBaseValue(Player::VehicleStatType::HealthPoints));
}

int32_t HpProviderBase::GetBaseHpFor(const Player::PlayerVehicleBlueprint& bp) {
    return BaseHpOf(bp);
}

int32_t HpProviderBase::GetBaseHpForSelected() {
    const Player::PlayerVehicleBlueprint* bp = GetSelectedVehicleBp();
    // Zero stands for having no vehicle blueprint at all.
    return bp ? GetBaseHpFor(*bp) : 0;
}

const Player::PlayerVehicleBlueprint* HpProviderBase::GetSelectedVehicleBp() const {
    if (_vehicleHandler == nullptr) {
        return nullptr;
    }
    if (VehicleData != nullptr && VehicleData->SelectedVehicleId) {
        Player::PlayerVehicleBlueprint* bp = nullptr;
        if (_vehicleHandler->TryGetBlueprint(*VehicleData->SelectedVehicleId, bp)) {
            return bp;
        }
    }
    // Reached when nothing is selected as well as when the selected identifier is unknown. The
    // pointer returned is not owned by the caller.
    const auto& blueprints = _vehicleHandler->Blueprints();
    return blueprints.empty() ? nullptr : blueprints.front().get();
}

int32_t HpProviderBase::GetHealedHp(int32_t healPercent, const Player::PlayerVehicleBlueprint& bp) {
    const int32_t baseHp = GetBaseHpFor(bp);
    // In floats, as the heal has always been computed: 15 % of 333 is
    // 49.95f and heals 50, 5 % of 110 is 5.5f and heals 6 (halves to even).
    const float amount = static_cast<float>(healPercent * baseHp) / 100.0f;
    // With base HP 333 and current HP 300, a heal of 15 % adds 50 and gives 350, which the clamp
    // cuts to 333.
    const int32_t healed = GetCurrentHpFor(bp) + kit::Math::RoundToInt(amount);
    // std::clamp requires the upper bound not to be below the lower one, so a negative base HP is
    // raised to 0 first.
    return std::clamp(healed, 0, std::max(baseHp, 0));
}

void HpProviderBase::FireHpChangedSignal(const Player::PlayerVehicleBlueprint& bp) {
    if (SignalBus != nullptr) {
        // GetCurrentHpFor is virtual, so the signal carries the derived provider's figure. It also
        // carries the blueprint's address, not a copy.
        SignalBus->Fire(Core::VehicleHpChangedSignal(&bp, GetCurrentHpFor(bp), GetBaseHpFor(bp)));
    }
}

Core::MissionProgressType HpProviderBase::CurrentProgressType() const {
    return _progression ? _progression->Value() : Core::MissionProgressType::Regular;
}

void HpProviderBase::HandlePlayerHealthChanged(const Weapons::IPlayerHealthChangedSignal& signal) {
    if (!MissionConfig || signal.Receiver() == nullptr) {
        return;
    }
    // Inside this class the plain name MissionConfig finds the data member, so the type has to be
    // spelled out from the global namespace.
    auto report = [this](int32_t currentHp, const std::shared_ptr<::Game::MissionConfig>& config) {
        OnPlayerHealthChanged(currentHp, config);
    };
    // The shared pointer is copied into the task now, so a mission that ends within the frame
    // still has its configuration alive when the report is made.
    _tasks.Run(ReadHealthNextFrame(engine::Ref<Weapons::IHaveHealthPoints>(signal.Receiver()), MissionConfig,
                                   std::move(report)),
               "HpProviderBase.PlayerHealthChanged");
}

void HpProviderBase::HandleMissionStarted(const MissionStartedSignal& signal) {
    MissionConfig = signal.MissionConfig;
}

void HpProviderBase::HandleMissionEnded() {
    // Gives up only this reference; reads already waiting keep theirs, while health changes that
    // come later are ignored.
    MissionConfig.reset();
}

} // namespace Game
