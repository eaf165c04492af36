#pragma once

#include <functional>

namespace kit {

// The root that scene components derive from, so that the container can look
// for a component of a given class without knowing the engine.
class IHierarchyObject {
public:
    virtual ~IHierarchyObject() = default;
};

// Filled by the engine's scene layer for each scene container: the hook behind
// FromComponentInHierarchy. Kit stays free of the engine this way.
class IHierarchySource {
public:
    virtual ~IHierarchySource() = default;
    // Visits every component of the scene in hierarchy order, inactive objects
    // included, until `visit` returns true.
    virtual void VisitComponents(const std::function<bool(IHierarchyObject&)>& visit) = 0;
};

} // namespace kit
