#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IAirstrikePanel.h"

namespace Game::Core::UI {

// Stands in for the air-support booster's aiming panel: it opens and
// closes, and no strike is called from it.
class AirstrikePanelStandIn final : public StandInScreen<IAirstrikePanel> {
public:
    engine::Transform* Transform() const override { return transform(); }
    engine::GameObject* SceneObject() const override { return gameObject(); }
};

} // namespace Game::Core::UI
