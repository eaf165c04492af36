#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Hides an object of the scene when the scene wakes (never a template).
class DeactivateOnAwake : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void Awake() override {
        if (target && !target->IsTemplate()) {
            target->SetActive(false);
        }
    }
};

} // namespace Game::Core
