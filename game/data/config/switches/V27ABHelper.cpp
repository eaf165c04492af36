/*
 * Keeps two lists of scene objects and, on start, activates the first and deactivates the second.
 */
#include "game/data/config/switches/V27ABHelper.h"

#include "engine/scene/GameObject.h"

namespace Pellan::PellanKeltaIntegration::Load {

void V27ABHelper::SetLayouts(std::vector<engine::GameObject*> objectsA, std::vector<engine::GameObject*> objectsB) {
    // Replaces any earlier list, and holds each object as a Ref so that Start can ask whether it
    // still lives.
    _objectsA.assign(objectsA.begin(), objectsA.end());
    _objectsB.assign(objectsB.begin(), objectsB.end());
}

void V27ABHelper::Start() {
    // A layout object that was destroyed meanwhile is simply skipped.
    for (const auto& object : _objectsA) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(true);
        }
    }
    // An object listed in both layouts ends up inactive, because this loop runs last.
    for (const auto& object : _objectsB) {
        if (engine::GameObject* live = object.Get()) {
            live->SetActive(false);
        }
    }
}

} // namespace Pellan::PellanKeltaIntegration::Load
