#pragma once

#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game {

// Beside a virtual camera of the rig: puts the lens's field of view back
// whenever its object is switched off, so a zoom made while the camera was
// live does not carry over to the next time it is used. Without a virtual
// camera on its object it removes itself.
class FieldOfViewResetComponent : public engine::MonoBehaviour {
public:
    bool IsInitialized() const { return _isInitialized; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RigCamera> _virtualCamera;
    bool _isInitialized = false;
    float _defaultFov = 0.0f;
};

} // namespace Game
