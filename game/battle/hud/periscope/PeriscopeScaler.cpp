#include "game/battle/hud/periscope/PeriscopeScaler.h"

#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

namespace Game::Core::UI {

engine::Vector3 PeriscopeScaler::GetAspectAppliedScale() const {
    const int height = engine::Screen::height();
    // A screen of no height has no aspect to be narrow by.
    if (height <= 0) {
        return engine::Vector3(1.0f);
    }
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(height);
    return aspect < _aspectTreshold ? engine::Vector3(1.2f) : engine::Vector3(1.0f);
}

void PeriscopeScaler::Start() { transform()->SetLocalScale(GetAspectAppliedScale()); }

} // namespace Game::Core::UI
