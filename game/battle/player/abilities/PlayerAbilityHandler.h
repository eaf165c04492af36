#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/battle/player/types/AbilityType.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/TaskGroup.h"

namespace Game {
class MissionManager;
struct LevelLoadRequestSignal;
} // namespace Game
namespace Game::Core {
class UIManager;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PlayerAbilityConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

class PlayerAbilityCooldownHandler;
class PlayerAbilityDataContainer;

// The abilities of the player's vehicle in a level: which are active, the
// button panel that shows them, and the use of one on request.
//
// A level load lists the abilities that switch themselves on and may be used
// in it; activation requests add one, deactivations take one away. The panel
// opens at the level start when the list is not empty, closes while an
// ability runs, while a cinematic has the screen and at the level's end, and
// opens again after.
//
// A use request is refused, with an error in the log, while another ability
// runs ("[Busy]"), when the configuration makes the ability unavailable
// ("[Not available]") or while its cooldown lasts ("[Cooldown]"). Otherwise
// a new instance of the ability runs with its data and configuration, and
// its answer is announced: AbilityUsedSignal or AbilityUseFailedSignal. The
// level's end cancels a running ability, which still answers. However a use
// ends, the handler is free again: a use that ends in an exception is
// logged and announces nothing.
class PlayerAbilityHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    PlayerAbilityHandler();
    ~PlayerAbilityHandler() override;
    PlayerAbilityHandler(const PlayerAbilityHandler&) = delete;
    PlayerAbilityHandler& operator=(const PlayerAbilityHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start with the section's switch and typed form, which must outlive
    // the handler. With abilities off the handler stays idle for the scene.
    void Start(bool isEnabled, const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized&
                                   configuration);

    // The level's abilities in the order they became active (live).
    const std::vector<AbilityType>& ActiveAbilities() const { return *_levelAbilities; }
    bool IsAbilityActive(AbilityType type) const;
    // Active and its cooldown is over.
    bool IsAbilityAvailable(AbilityType type);
    // An ability is being used.
    bool HasActiveAbility() const { return _hasActiveAbility; }

    void Dispose() override;

private:
    kit::Task<void> UseAbility(AbilityType type);
    void OnLevelLoad(const LevelLoadRequestSignal& signal);
    void OnLevelStarted();
    void OnLevelEnded();
    void OnLevelUnload();
    void TryShowButtons();
    void CloseButtons();
    bool IsPanelOpen() const;
    void SetAbilityActive(AbilityType type, bool isActive);

    kit::SignalBus* _signalBus = nullptr;
    PlayerAbilityCooldownHandler* _abilityCooldownHandler = nullptr;
    Core::UIManager* _uiManager = nullptr;
    MissionManager* _missionManager = nullptr;
    // A test's own asset, bound in the container; else the shipped one.
    PlayerAbilityDataContainer* _boundDataContainer = nullptr;
    std::shared_ptr<PlayerAbilityDataContainer> _abilityDataContainer;
    const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized* _playerAbilityConfiguration =
        nullptr;
    kit::CompositeDisposable _compositeDisposable;
    std::optional<kit::CancellationTokenSource> _abilityCts;
    // Shared with the panel's properties, which read it live.
    std::shared_ptr<std::vector<AbilityType>> _levelAbilities = std::make_shared<std::vector<AbilityType>>();
    bool _hasActiveAbility = false;
    bool _isLevelStarted = false;
    // The running use; it dies with the handler.
    kit::TaskGroup _uses;
};

} // namespace Game::Player
