#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace Game::Units {

// Swaps a model's old smoke-and-fire effect for the new one when it first
// shows.
class DamageFireView : public engine::MonoBehaviour {
public:
    void SetParts(engine::GameObject* oldSmokeFire, engine::GameObject* newSmokeFire);

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _oldSmokeFire;
    engine::Ref<engine::GameObject> _newSmokeFire;
};

} // namespace Game::Units
