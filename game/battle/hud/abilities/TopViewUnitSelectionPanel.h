#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ISkipBombingPanel.h"
#include "game/battle/hud/types/SkipBombingPanelProperties.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Button;
class Camera;
class Engine;
class RectTransform;
} // namespace engine

namespace Game {
class VirtualCameraController;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Units {
class IUnitsContainer;
}
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game::Core::UI {

// The skip-bombing planes' top view (ISkipBombingPanel). It opens the HUD's
// unit selection over the level's ships (enemies can be picked, every ship
// is shown, aircraft are not), then the zoom panel and the pan gesture, and
// is ready once the camera rig films the top view. The player pans the
// top-view camera within a box round the vehicle's view and every enemy
// ship, picks a ship, and fires on it (OnUnitSelected) or leaves
// (OnScreenDismissed). A panel that cannot show the unit selection or the
// zoom says so in the log, reports a dismissal and closes itself.
class TopViewUnitSelectionPanel : public Lumarth::UIFramework::UIScreen<SkipBombingPanelProperties>,
                                  public ISkipBombingPanel {
public:
    static constexpr std::string_view TemplateName = "TopViewUnitSelectionPanel";
    static constexpr int PanningBoxInterval = 5;

    // Editor fields.
    engine::Ref<engine::Button> fireButton;
    engine::Ref<engine::Button> exitButton;
    // The marker on the picked ship.
    engine::Ref<engine::RectTransform> selectionImage;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    std::function<void(Units::CoreGameUnit*)>& OnUnitSelected() override { return _state->onUnitSelected; }
    std::function<void()>& OnScreenDismissed() override { return _state->onScreenDismissed; }
    bool IsInitialized() const override { return _state->isInitialized; }

    // The box the top-view camera may be panned in, as last worked out.
    engine::Vector3 MinPoint() const { return _state->minPoint; }
    engine::Vector3 MaxPoint() const { return _state->maxPoint; }
    // Works the box out afresh: the vehicle's view at the zoom panel's
    // widest field of view, widened to every enemy ship.
    void CalculateCameraLimits();
    // A pan of `delta` screen pixels moves the top-view camera that far over
    // the sea as the camera sees it, each axis held in the box.
    void OnPan(engine::Vector2 delta);

protected:
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    kit::Task<> Initialize();
    kit::Task<> Dismiss(std::string error);
    void OnUnitSelectionChanged(Units::CoreGameUnit* unit, bool isSelected);
    void OnFireButtonClicked();
    void OnExitButtonClicked();
    void UpdateSelectionImage();
    Units::CoreGameUnit* FirstSelectedUnit() const;
    void SetFireButtonInteractable(bool interactable);
    void ShowSelectionImage(bool show);
    void ReleasePanPanel();
    void CloseSelf();

    struct State {
        UIManager* uiManager = nullptr;
        VirtualCameraController* cameraController = nullptr;
        Units::IUnitsContainer* unitsContainer = nullptr;
        Weapons::PlayerVehicleInitializationHandler* vehicleHandler = nullptr;
        std::function<void(Units::CoreGameUnit*)> onUnitSelected;
        std::function<void()> onScreenDismissed;
        bool isInitialized = false;
        engine::Ref<engine::Camera> camera;
        kit::Disposable selectionImageUpdateHandle;
        kit::Disposable cameraLimitCalculationUpdateHandle;
        kit::Disposable panHandle;
        // The buttons' listeners the panel added; 0 for none.
        int fireListener = 0;
        int exitListener = 0;
        engine::Vector3 minPoint{0.0f};
        engine::Vector3 maxPoint{0.0f};
        float cameraMaxFov = 0.0f;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
