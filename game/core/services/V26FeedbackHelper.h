#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Game::Core {

// Hides a set of objects when its object starts.
class V26FeedbackHelper : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> targets;

protected:
    void Start() override {
        for (auto& target : targets) {
            if (target) {
                target->SetActive(false);
            }
        }
    }
};

} // namespace Game::Core
