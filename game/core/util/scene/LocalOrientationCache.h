#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game::Core {

// Remembers where its object sat under its parent when it was created.
class LocalOrientationCache : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> OriginalParent;
    engine::Vector3 LocalPosition{0.0f};
    engine::Quaternion LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void Awake() override {
        OriginalParent = transform()->parent();
        LocalPosition = transform()->localPosition();
        LocalRotation = transform()->localRotation();
    }
};

} // namespace Game::Core
