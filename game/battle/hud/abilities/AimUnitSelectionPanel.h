#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IAimSelectionScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Camera;
class Engine;
class Transform;
} // namespace engine

namespace Game {
class VirtualCameraController;
}
namespace Game::Units {
class IUnitsContainer;
}
namespace Game::Weapons {
class PlayerCameraController;
}

namespace Game::Core::UI {

class AimSelectionView;

// The aim screen of the strike abilities. Once the camera rig films through
// its camera, it picks every 5 frames (at the end of the frame) the enemy
// ship nearest the middle of the view, within about 12.8 degrees of it, and
// every late update puts the crosshair on it while the player's own camera
// is the one filmed: a cinematic hides the crosshair, not the choice.
class AimUnitSelectionPanel : public Lumarth::UIFramework::UIScreen<>, public IAimSelectionScreen {
public:
    static constexpr std::string_view TemplateName = "AimUnitSelectionPanel";
    // The cosine a ship must beat: about 12.84 degrees off the view's middle.
    static constexpr float SelectionThreshold = 0.975f;
    static constexpr int SelectionInterval = 5;
    static constexpr size_t BufferSize = 32;

    // Editor fields.
    engine::Ref<AimSelectionView> selectionImage;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }
    Units::CoreGameUnit* SelectedTarget() const override;
    // The camera was found and the choice runs.
    bool IsInitialized() const { return _state->isInitialized; }

    // One choice, as the periodic update makes it.
    void ChooseTarget();
    // One placement of the crosshair, as the late update makes it.
    void UpdateSelectionImage();

protected:
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    kit::Task<> Initialize();
    void StopUpdates();

    struct State {
        Units::IUnitsContainer* unitContainer = nullptr;
        VirtualCameraController* cameraController = nullptr;
        Weapons::PlayerCameraController* playerCameraController = nullptr;
        engine::Ref<Units::CoreGameUnit> selectedTarget;
        bool isInitialized = false;
        engine::Ref<engine::Camera> camera;
        engine::Ref<engine::Transform> cameraTransform;
        kit::Disposable selectionImageUpdateHandle;
        kit::Disposable unitSelectionUpdateHandle;
        std::array<Units::CoreGameUnit*, BufferSize> unitBuffer{};
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
