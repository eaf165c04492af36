#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Game::Core {

// The component on every object with a trail (torpedoes, shells). While it is
// enabled the trail handler keeps the trail a constant size on screen; when it
// is disabled it leaves the handler and its trail is cleared, so a pooled
// object does not draw a line from where it was last used.
class TrailDrawer : public engine::MonoBehaviour {
public:
    // Set up with the object; what is left unset is found when it wakes: the
    // trail on this object, the body on it or its parents (inactive ones too),
    // and this object's transform.
    engine::Ref<engine::TrailRenderer> TrailRenderer;
    // Its velocity is the direction of travel.
    engine::Ref<engine::Rigidbody> Rigidbody;
    // Measured for the distance to the camera, and scaled.
    engine::Ref<engine::Transform> Transform;
    // The trail's start width and the transform's local scale when it woke:
    // the size at TrailHandler::TargetFocalSize.
    float DefaultWidth = 0.0f;
    engine::Vector3 DefaultScale{1.0f};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game::Core
