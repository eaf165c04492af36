#pragma once

#include "engine/core/CoreFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"

namespace engine {

namespace detail {
class CloneContext;
}

// Copies a hierarchy for Instantiate: every object with its components (by
// their copy constructors), the Refs inside them moved onto the copy, then
// placed, handed to `beforeAwake` and woken.
class ObjectCloner {
public:
    // `match` (optional) receives the copy of `component`, one of the
    // original's components.
    static GameObject* Clone(Engine& engine, const GameObject& original, const InstantiateParams& params,
                             const Component* component, Component** match = nullptr);

private:
    static GameObject* CopyTree(Engine& engine, const GameObject& original, int sceneHandle,
                                detail::CloneContext& context);
    static void Wake(GameObject& root);
};

} // namespace engine
