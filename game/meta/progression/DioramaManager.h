#pragma once

#include "engine/scene/Component.h"

namespace Game::Meta {

// The port diorama display of the meta scene. The meta scene controller
// shows it one frame after the meta scene is shown and hides it with the
// scene; what it shows comes with the ports.
class DioramaManager : public engine::MonoBehaviour {
public:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

} // namespace Game::Meta
