#pragma once

#include "engine/scene/Component.h"
#include "game/core/flow/IDioramaDisplay.h"

namespace Game::Meta {

// The port diorama display of the meta scene. The meta scene controller
// shows it one frame after the meta scene is shown and hides it with the
// scene; what it shows comes with the ports.
class DioramaManager : public engine::MonoBehaviour, public Core::IDioramaDisplay {
public:
    void OnShow() override {}
    void OnHide() override {}
};

} // namespace Game::Meta
