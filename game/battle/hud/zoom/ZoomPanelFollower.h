#pragma once

#include <functional>
#include <string>

#include "kit/core/Disposable.h"
#include "kit/tasks/Task.h"

namespace engine {
class MonoBehaviour;
}

namespace Game::Core {
class UIManager;
}

namespace Game::Core::UI {

// What the views that follow the zoom share: the UI manager of the latest
// scene's container, a wait frame by frame for the zoom panel (to exist, or
// to be open), then its limits, kept once, and every field of view after. The
// wait runs on the view's object, so it stops when the view is switched off.
class ZoomPanelFollower {
public:
    enum class Wait { UntilItExists, UntilItIsOpen };
    using FieldOfView = std::function<void(float fov)>;

    // Starts following for `view` (named `who` in the log); a follow begun
    // before ends first.
    void Start(engine::MonoBehaviour& view, std::string who, Wait wait, FieldOfView fieldOfView);
    void Stop();

    // The zoom panel's MinZoom and MaxZoom as found.
    float MinFov() const { return _minFov; }
    float MaxFov() const { return _maxFov; }

private:
    kit::Task<> Follow();

    UIManager* _uiManager = nullptr;
    std::string _who;
    Wait _wait = Wait::UntilItExists;
    float _minFov = 0.0f;
    float _maxFov = 0.0f;
    FieldOfView _fieldOfView;
    kit::Disposable _subscription;
};

} // namespace Game::Core::UI
