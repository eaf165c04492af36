#include "game/battle/player/cooldowns/LevelCooldownHandler.h"

#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/util/time/CooldownHandler.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Player {
namespace {

constexpr size_t InitialCapacity = 64;

} // namespace

LevelCooldownHandler::LevelCooldownHandler(kit::DiContainer& container)
    : LevelCooldownHandler(container.Resolve<kit::SignalBus>()) {}

LevelCooldownHandler::LevelCooldownHandler(kit::SignalBus& signalBus)
    : _signalBus(&signalBus),
      _cooldownHandlerPool([] { return std::make_shared<Core::CooldownHandler>(); }, {}, {},
                           [](const Timer& timer) { timer->ResetTimer(); }) {
    _cooldownHandlers.reserve(InitialCapacity);
    if (_signalBus->IsSignalDeclared<MissionEndedSignal>()) {
        _compositeDisposable.Add(_signalBus->Subscribe<MissionEndedSignal>(this, &LevelCooldownHandler::OnMissionEnded));
    }
}

LevelCooldownHandler::~LevelCooldownHandler() { Dispose(); }

LevelCooldownHandler::Timer LevelCooldownHandler::GetOrCreateCooldownHandler(const Key& key) {
    auto found = _cooldownHandlers.find(key);
    if (found != _cooldownHandlers.end()) {
        return found->second;
    }
    Timer timer = _cooldownHandlerPool.GetObject();
    _cooldownHandlers.emplace(key, timer);
    return timer;
}

bool LevelCooldownHandler::TryGetCooldownHandler(const Key& key, Timer& handler) const {
    auto found = _cooldownHandlers.find(key);
    handler = found != _cooldownHandlers.end() ? found->second : nullptr;
    return handler != nullptr;
}

void LevelCooldownHandler::RunTimer(const Key& key, float duration) { GetOrCreateCooldownHandler(key)->RunTimer(duration); }

void LevelCooldownHandler::StopTimer(const Key& key) {
    Timer timer;
    if (TryGetCooldownHandler(key, timer)) {
        timer->StopTimer();
    }
}

void LevelCooldownHandler::ReleaseHandler(const Key& key) {
    auto found = _cooldownHandlers.find(key);
    if (found == _cooldownHandlers.end()) {
        return;
    }
    Timer timer = found->second;
    timer->StopTimer();
    _cooldownHandlers.erase(found);
    _cooldownHandlerPool.ReleaseObject(timer);
}

void LevelCooldownHandler::OnMissionEnded(const MissionEndedSignal& signal) {
    static_cast<void>(signal);
    _cooldownHandlers.clear();
    _cooldownHandlerPool.ReleaseAll();
}

void LevelCooldownHandler::Dispose() {
    _compositeDisposable.Clear();
    _cooldownHandlers.clear();
    _cooldownHandlerPool.Dispose();
}

} // namespace Game::Player
