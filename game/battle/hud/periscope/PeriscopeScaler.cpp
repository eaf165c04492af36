#include "game/battle/hud/periscope/PeriscopeScaler.h"

#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

namespace Game::Core::UI {

engine::Vector3 PeriscopeScaler::GetAspectAppliedScale() const {
    // The screen never has a size of 0 (the engine refuses one).
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return aspect < _aspectTreshold ? engine::Vector3(1.2f) : engine::Vector3(1.0f);
}

void PeriscopeScaler::Start() {
    transform()->SetLocalScale(GetAspectAppliedScale());
}

} // namespace Game::Core::UI
