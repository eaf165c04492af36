/*
 * Keeps one shared countdown timer per key in a hash map and recycles timers through a pool. A
 * missing key draws a timer from the pool. ReleaseHandler and the end of a mission both pass
 * through Release, which tells the listeners and then gives the timer back.
 */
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
                           [](const Timer& timer) {
                               // The pool runs this on a timer given back, so one drawn again
                               // carries neither time nor listeners from its last key.
                               timer->ResetTimer();
                               timer->RemoveAllListeners();
                           }) {
    _cooldownHandlers.reserve(InitialCapacity);
    // On a bus without the mission signal the handler still works, but timers then go back only
    // through ReleaseHandler.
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
    // Copies, because the erase destroys the entry. The entry goes before the listeners run, so a
    // listener asking for this key gets a new timer.
    const Key released = found->first;
    Timer timer = found->second;
    timer->StopTimer();
    _cooldownHandlers.erase(found);
    Release(released, timer);
}

void LevelCooldownHandler::Release(const Key& key, const Timer& timer) {
    OnHandlerReleased.Raise(key, timer);
    _cooldownHandlerPool.ReleaseObject(timer);
}

void LevelCooldownHandler::OnMissionEnded(const MissionEndedSignal& signal) {
    static_cast<void>(signal);
    // Every timer handed out is in the table; a listener of the release may
    // take a timer of its own meanwhile, which stays.
    auto ended = std::move(_cooldownHandlers);
    // A moved-from map has unspecified contents, so it is emptied explicitly before listeners can
    // add to it.
    _cooldownHandlers.clear();
    _cooldownHandlers.reserve(InitialCapacity);
    for (const auto& [key, timer] : ended) {
        Release(key, timer);
    }
}

void LevelCooldownHandler::Dispose() {
    // The map is dropped without raising OnHandlerReleased. The destructor calls this too, so it
    // must bear running twice.
    _compositeDisposable.Clear();
    _cooldownHandlers.clear();
    _cooldownHandlerPool.Dispose();
}

} // namespace Game::Player
