#pragma once

#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Player {

// Applies the two load-out boosters: their extra torpedoes join the signal
// chunk's additional torpedoes (again on each chunk they are re-applied to).
class LoadOutBoosterHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    explicit LoadOutBoosterHandler(kit::DiContainer& container);
    explicit LoadOutBoosterHandler(kit::SignalBus& bus) : _bus(&bus) {}
    ~LoadOutBoosterHandler() override = default;
    LoadOutBoosterHandler(const LoadOutBoosterHandler&) = delete;
    LoadOutBoosterHandler& operator=(const LoadOutBoosterHandler&) = delete;

    void OnAllInitFinished() override;
    void Dispose() override { _subscription.Dispose(); }

private:
    kit::SignalBus* _bus;
    kit::Disposable _subscription;
};

} // namespace Game::Player
