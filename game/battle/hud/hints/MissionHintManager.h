#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/boosters/IBoosterRequester.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
class HintConfiguration;
class HintConfigurationDeserialized;
struct MissionHintConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game {

class ForcedAmmoSelector;
class MissionHintStrategy;

// The remotely configured hints of the mission scene: at each chunk's load it
// looks up the hints of that chunk and shows them one after another, lowest
// Prio first, each through the first strategy that handles its placement
// (booster, game unit, level start, unit attack); the level's end skips the
// rest. It also tells the booster choice which booster a booster hint is
// about. With MissionHintsActive off it does nothing and requests nothing.
class MissionHintManager final : public Core::IInitializableAfterAll,
                                 public kit::IDisposable,
                                 public Player::IBoosterRequester {
public:
    // What the manager reads of the configuration; the running
    // configuration's sections unless a test hands in its own.
    struct Sources {
        Pellan::PellanKeltaIntegration::Load::HintConfiguration* Hints = nullptr;
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* Ammunition = nullptr;
    };

    explicit MissionHintManager(kit::DiContainer& container);
    ~MissionHintManager() override;
    MissionHintManager(const MissionHintManager&) = delete;
    MissionHintManager& operator=(const MissionHintManager&) = delete;

    // Before OnAllInitFinished.
    void UseSources(const Sources& sources) { _sources = sources; }
    void OnAllInitFinished() override;
    void Dispose() override;

    bool IsActive() const { return _config != nullptr; }
    // Null while the feature is off.
    ForcedAmmoSelector* Selector() const { return _selector.get(); }

    std::vector<BoosterType> GetRequestedBoosters(const LevelRuntimeConfig& config,
                                                  const std::vector<const BoosterConfig*>& possible) override;
    AccentRequest GetAccentRequest(const LevelRuntimeConfig& config,
                                   const std::vector<std::shared_ptr<Player::BoosterOptionData>>& selected) override;

private:
    using Config = Pellan::PellanKeltaIntegration::Load::MissionHintConfig;

    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    kit::Task<> HintSequence(std::vector<Config> hints, kit::CancellationToken token);
    // The chunk's first booster hint in list order; null for none.
    const Config* FirstBoosterHint(const LevelRuntimeConfig& config) const;

    kit::SignalBus* _signalBus = nullptr;
    kit::DiContainer* _container = nullptr;
    Sources _sources;
    std::unique_ptr<ForcedAmmoSelector> _selector;
    std::vector<std::unique_ptr<MissionHintStrategy>> _strategies;
    std::optional<kit::CancellationTokenSource> _cts;
    Pellan::PellanKeltaIntegration::Load::HintConfigurationDeserialized* _config = nullptr;
    kit::CompositeDisposable _subscriptions;
    kit::TaskGroup _sequences;
};

} // namespace Game
