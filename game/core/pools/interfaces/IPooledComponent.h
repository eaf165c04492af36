#pragma once

namespace PoolingSystem::source::Interfaces {

// A pooled component that keeps a pointer to the pool it came from. The pool
// tells it when it destroys it (its own destruction follows at the end of
// the frame): from then on the component must not reach the pool, which may
// be gone by the time the component's destruction runs.
class IPooledComponent {
public:
    virtual ~IPooledComponent() = default;
    virtual void OnReleasedByPool() = 0;

protected:
    IPooledComponent() = default;
    IPooledComponent(const IPooledComponent&) = default;
    IPooledComponent& operator=(const IPooledComponent&) = default;
};

} // namespace PoolingSystem::source::Interfaces
