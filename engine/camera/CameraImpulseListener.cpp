#include "engine/camera/CameraImpulseListener.h"

#include "engine/camera/CameraImpulses.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void CameraImpulseListener::EngineUpdate() {
    Transform* t = transform();
    const Vector3 base = t->localPosition() - _applied.get();
    const Vector3 felt = gameObject()->engine().Service<CameraImpulses>().OffsetAt(t->position()) * gain;
    // Jolts are world-space; the offset goes on in the parent's space.
    const Vector3 offset = t->parent() ? t->parent()->InverseTransformVector(felt) : felt;
    _applied.get() = offset;
    t->SetLocalPosition(base + offset);
}

void CameraImpulseListener::OnDisable() {
    // Leaves the camera where the game put it.
    if (_applied.get() != Vector3(0.0f)) {
        transform()->SetLocalPosition(transform()->localPosition() - _applied.get());
        _applied.get() = Vector3(0.0f);
    }
}

} // namespace engine
