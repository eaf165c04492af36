#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/sections/gameplay/PersistentHpConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Canvas;
template <class T> class Ref;
} // namespace engine
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class VehicleHpData;
} // namespace Game::Data
namespace Game::Menus {
class IMenuHpWidget;
}

namespace Game {

class PersistentHpProvider;

// The one-time introduction of the persistent HP: once the player has reached
// IntroductionLevel, an opening of the menu in the regular progression queues
// it on the action queue. It damages the selected vehicle to 30 % of its base
// HP, explains the feature in four texts on the hint screen, has the player
// heal it once for free from the menu's HP widget, and marks the feature
// introduced, after which the widget shows in the menu and battles keep
// their damage.
class PersistentHpTutorialHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr int32_t ActionPriority = 120;
    // Above the hint screen's layer, so the widget shows through its dimming.
    static constexpr int32_t WidgetSortingOrder = 110;
    static constexpr const char* StepKeys[4] = {"persistent_hp_tutorial_step_1", "persistent_hp_tutorial_step_2",
                                                "persistent_hp_tutorial_step_3", "persistent_hp_tutorial_step_4"};

    PersistentHpTutorialHandler();
    ~PersistentHpTutorialHandler() override;
    PersistentHpTutorialHandler(const PersistentHpTutorialHandler&) = delete;
    PersistentHpTutorialHandler& operator=(const PersistentHpTutorialHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

    // Menu openings are being watched (the feature is on and not introduced).
    bool IsListening() const { return _menuOpened.Active(); }
    // The queued action. It ends at once when the feature has been
    // introduced meanwhile or the menu has no HP widget.
    kit::Task<> ShowTutorial(kit::CancellationToken token);

private:
    const Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration& Configuration() const;
    void OnMenuOpened();
    void SetTopPanelState(bool active);
    // The vehicle at 30 %, the widget shown and lifted above the hint screen.
    kit::Task<> PrepareWidget();
    kit::Task<> ShowOrUpdateHint(std::string text);
    void RemoveWidgetCanvas();

    Data::DataManager* _dataManager = nullptr;
    PersistentHpProvider* _hpProvider = nullptr;
    kit::SignalBus* _bus = nullptr;
    Core::UIManager* _uiManager = nullptr;
    Data::VehicleHpData* _store = nullptr;
    kit::Disposable _menuOpened;
    // The canvas the introduction put on the widget (a reference that
    // empties when the widget goes).
    std::unique_ptr<engine::Ref<engine::Canvas>> _widgetCanvas;
    kit::TaskGroup _tasks;
};

} // namespace Game
