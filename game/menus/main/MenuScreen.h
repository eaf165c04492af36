#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Engine;
class GameObject;
class RectTransform;
} // namespace engine
namespace Game {
class IMissionConfigManager;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
class IGameFlowProgression;
} // namespace Game::Data

namespace Game::Menus {

class StartMissionButton;

// The main menu, the bottom of the navigation stack between battles. It
// opens and closes its side panels with itself (the right one of the raid
// while the progression is the raid event), shows the hard-level effect when
// the next mission has a hard chunk, and says it has opened with
// MenuOpenedSignal. A change of progression while it is open closes the
// panels and, a frame after the left one has closed (at once when it was not
// open), opens them again for the new progression.
class MenuScreen final : public Lumarth::UIFramework::UIScreen<>, public Core::IMenuScreen {
public:
    static constexpr std::string_view TemplateName = "MenuScreen";
    // The Play button by path, for the runner and the tests.
    static constexpr const char* PlayButtonPath = "MenuScreen/StartMissionButton/_button";

    // Editor fields.
    engine::Ref<engine::GameObject> _hardLevelScreenEffect;
    engine::Ref<StartMissionButton> startMissionButton;

    // Puts widgets of the parts above the menus on the menu (the trophy
    // road's badge), which the menus cannot name.
    using Widgets = std::function<void(engine::RectTransform& menu)>;

    // The battle button is where the trophy road's mission icon sets off from.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine, Widgets widgets = {});

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }

    // Shows the hard-level effect exactly when the next mission has a hard chunk.
    void SetHardLevelEffect();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    void OpenPanels();
    void OnProgressionChanged(Core::MissionProgressType type);
    void ReopenAfterAFrame();

    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        IMissionConfigManager* missions = nullptr;
        Core::UIManager* ui = nullptr;
        const Data::IGameFlowProgression* progression = nullptr;
        kit::Disposable progressListener;
        kit::Disposable leftPanelClosed;
        kit::Disposable nextFrame;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
