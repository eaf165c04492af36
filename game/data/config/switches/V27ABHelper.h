#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Switches a screen between two authored layouts. The test that chose
// between them has ended, so the A layout always wins: when the object
// starts, A's objects are switched on and B's off.
class V27ABHelper final : public engine::MonoBehaviour {
public:
    // Scene authoring: the objects of each layout.
    void SetLayouts(std::vector<engine::GameObject*> objectsA, std::vector<engine::GameObject*> objectsB);

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _objectsA;
    std::vector<engine::Ref<engine::GameObject>> _objectsB;
};

} // namespace Pellan::PellanKeltaIntegration::Load
