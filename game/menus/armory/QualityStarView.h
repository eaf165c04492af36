#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Game::Menus {

// One quality star: its lit look is shown or hidden.
class QualityStarView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> activeStateObject;

    void SetState(bool isActive) {
        if (activeStateObject) {
            activeStateObject->SetActive(isActive);
        }
    }
    bool IsLit() const { return activeStateObject && activeStateObject->activeSelf(); }
};

} // namespace Game::Menus
