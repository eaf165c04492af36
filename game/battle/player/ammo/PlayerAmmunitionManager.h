#pragma once

#include <cstdint>
#include <memory>

#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game {
class LevelInGameData;
}

namespace Game::Player {

// Stands in for the player's in-mission ammunition until it is built: the
// level's torpedo budget (its base and additional torpedoes, the hard-level
// extras and the continue rewards), one of it spent by every shot of the
// player, each counted as a basic torpedo. Outside bonus levels it keeps
// LevelInGameData::TorpedoesLeft, and once the budget is spent and the
// level has not ended `LoseDelay` seconds later (the last torpedo may still
// hit), it asks to lose the level with TorpedoFinished. Says once that it is
// a stand-in, at the first level start.
class PlayerAmmunitionManager final : public kit::IInitializable, public kit::IDisposable {
public:
    static constexpr double LoseDelay = 3.0;
    static constexpr const char* PrimaryTypeName = "BasicTorpedo";

    PlayerAmmunitionManager();
    ~PlayerAmmunitionManager() override;
    PlayerAmmunitionManager(const PlayerAmmunitionManager&) = delete;
    PlayerAmmunitionManager& operator=(const PlayerAmmunitionManager&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;
    void Dispose() override;

    // The level's torpedoes not fired yet.
    int32_t TorpedoesLeft() const { return _torpedoesLeft; }

private:
    void OnLevelStarted(std::shared_ptr<LevelInGameData> inGameData, bool isChunkTransition);
    void OnShot();
    void Add(int32_t torpedoes);
    void WriteTorpedoesLeft();

    kit::SignalBus* _bus = nullptr;
    kit::CompositeDisposable _subscriptions;
    std::shared_ptr<LevelInGameData> _inGameData;
    int32_t _torpedoesLeft = 0;
    bool _countsTorpedoes = false;
    bool _said = false;
    std::unique_ptr<kit::TaskGroup> _loseWait;
};

} // namespace Game::Player
