#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/di/DiFwd.h"

namespace engine {
class MeshRenderer;
}
namespace Game::Weapons {
class PlayerCameraController;
}

namespace Game::Player {

// A glowing marker shown only while the line from it to the player's active
// camera first meets a collider tagged `_playerTag`. It looks every
// `_checkPerFrame` frames: first on the eleventh, then every tenth.
class DotGlowView : public engine::MonoBehaviour {
public:
    // Model data.
    int _checkPerFrame = 10;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::string _playerTag = "ShotArea";

    // The player's camera controller; from the mission's container on the
    // first frame when nothing injected it before.
    void Inject(kit::DiContainer& container);

protected:
    void Start() override;
    void Update() override;

private:
    struct State {
        Weapons::PlayerCameraController* playerCameraController = nullptr;
        bool injected = false;
        engine::Ref<engine::Transform> currentCam;
        int tick = 0;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Player
