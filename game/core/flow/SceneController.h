#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/flow/types/SceneType.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {

// Shows a scene's objects while the scene is current and hides them
// otherwise. Scenes are never replaced when the player moves between them, so
// this is what makes a loaded scene disappear. The objects are hidden from
// creation until the first SceneChangedSignal that activates the scene.
//
// The signal bus comes by injection (the scene's context, or the subclass's
// own injection in OnAwake); a controller in a scene without a context takes
// the latest container's bus when it starts. SceneChangedSignal is a project
// signal, so every container's bus carries it.
class SceneController : public engine::MonoBehaviour, public kit::IInjectable {
public:
    SceneController() = default;
    SceneController(const SceneController& other) = default;
    ~SceneController() override;

    // The controller's scene.
    virtual SceneType ControllerSceneType() const = 0;

    // The first injection takes the bus and subscribes; later ones change nothing.
    void Inject(kit::DiContainer& container) override;

    // Scene data: the objects visible only while this scene is current.
    void SetActivationDependentObjects(const std::vector<engine::GameObject*>& objects);
    bool IsVisible() const { return _isVisible; }
    bool IsSubscribed() const { return _subscription->Active(); }

protected:
    virtual void OnAwake() {}
    virtual void OnDestroyed() {}
    virtual void OnSceneChange(const SceneChangedSignal& signal);
    virtual void OnSceneShow(SceneType origin);
    virtual void OnSceneHide(SceneType target);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    std::vector<engine::Ref<engine::GameObject>> _activationDependentObjects;

private:
    void Subscribe(kit::SignalBus& bus);

    bool _isVisible = true;
    engine::Transient<kit::Disposable> _subscription;
};

} // namespace Game::Core
