#pragma once

#include "kit/di/DiFwd.h"

namespace kit {

// For objects that are injected through a base pointer whose static type does
// not know the concrete class (scene components, pooled views): the scene
// layer calls container.Inject(*injectable) and the virtual call reaches the
// concrete Inject. Classes the container builds itself need no base; a plain
// member `void Inject(kit::DiContainer&)` is found at compile time.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(DiContainer& container) = 0;
};

} // namespace kit
