#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiFwd.h"

namespace Game::Core {

class VertexHelper;

// A component that changes the mesh of the graphic on its object each time
// it is rebuilt. Effects run whether they are enabled or not and write their
// "off" values while disabled, so switching one off takes its look away.
class BaseMeshEffect : public engine::UIBehaviour {
public:
    engine::Graphic* graphic() const;
    virtual void ModifyMesh(VertexHelper& vh) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Rebuilds the graphic's mesh when the effect sits on a graphic.
    void SetVerticesDirty();
};

} // namespace Game::Core
