#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"

namespace Game {
struct LevelStartedSignal;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class HintScreenProps;
}
namespace Game::Data {
class DataManager;
class PlayerAmmoInventoryData;
} // namespace Game::Data
namespace Game::Weapons {
class AmmoHandler;
}
namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
class AmmoTutorialConfiguration;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Core::Tutorial::Ammo {

class AmmoTutorialData;

// Teaches each special ammunition twice: an introduction in the menu that
// grants its free rounds, then a lesson in the next regular mission that makes
// the player select it and reads its texts out, with the mission paused. Both
// run in the global action queue; what ran is saved per ammunition and never
// runs again. The ammunitions it looks after are fixed at start-up.
class AmmoTutorialManager final : public IInitializableAfter<Data::DataManager>, public kit::IDisposable {
public:
    // The introduction's queue priority.
    static constexpr int32_t IntroductionPriority = 105;
    static constexpr double LessonStartSeconds = 1.0;

    // Tests hand the sections in; otherwise the running configuration's.
    struct Sources {
        Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration* Tutorials = nullptr;
        // Which ammunition the lesson's forced choice counts as enabled.
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* Ammunition = nullptr;
    };

    AmmoTutorialManager();
    ~AmmoTutorialManager() override;
    AmmoTutorialManager(const AmmoTutorialManager&) = delete;
    AmmoTutorialManager& operator=(const AmmoTutorialManager&) = delete;

    void Inject(kit::DiContainer& container);
    void UseSources(const Sources& sources) { _sources = sources; }
    void OnInitFinishedFor(Data::DataManager& dataManager) override;
    void Dispose() override;

    // The menu's introduction; does nothing once the ammunition is
    // introduced, and saves nothing without its blueprint or entry. A
    // cancellation (the scene left) closes its screen and ends it.
    kit::Task<> Introduce(std::string ammoId, kit::CancellationToken token = {});
    // The mission's lesson. However it ends, its hint screen is closed.
    kit::Task<> ShowMissionTutorial(std::string ammoId, kit::CancellationToken token);
    // Opens the hint screen with the lesson's look and keeps its properties.
    void ShowHintScreen(const std::string& key);

    // The ammunitions still to introduce or teach at start-up, in the
    // configuration's order; empty while the feature is off.
    const std::vector<std::string>& TutorialAmmos() const { return _tutorialAmmos; }

private:
    void OnAmmoUnlocked(const std::string& ammoId);
    void OnMenuOpened();
    void OnLevelStarted(const LevelStartedSignal& signal);
    void EnqueueIntroduction(const std::string& ammoId);
    bool IsIntroduced(const std::string& ammoId) const;
    bool IsUnlocked(const std::string& ammoId) const;
    void CloseHintScreen();
    void SetTutorialShown(const std::string& ammoId);

    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Sources _sources;
    Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration* _config = nullptr;
    AmmoTutorialData* _tutorialData = nullptr;
    Data::PlayerAmmoInventoryData* _inventoryData = nullptr;
    std::vector<std::string> _tutorialAmmos;
    std::shared_ptr<Core::UI::HintScreenProps> _hintProps;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Core::Tutorial::Ammo
