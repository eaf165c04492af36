#pragma once

namespace kit {

// A start-up call: the container calls Initialize once, after every service
// bound "at once" exists and is injected, in binding order. Only bindings that
// list this interface (BindInterfacesTo / BindInterfacesAndSelfTo add it by
// themselves) take part.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace kit
