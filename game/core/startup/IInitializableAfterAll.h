#pragma once

namespace Game::Core {

// Runs once every start-up source visible from its container has finished and
// the listeners of those sources were told, at least one frame after the last
// of them. Only the manager of the container it is bound in calls it; bind it
// with IInitializableAfterAll listed.
class IInitializableAfterAll {
public:
    virtual ~IInitializableAfterAll() = default;
    virtual void OnAllInitFinished() = 0;

protected:
    IInitializableAfterAll() = default;
    IInitializableAfterAll(const IInitializableAfterAll&) = default;
    IInitializableAfterAll& operator=(const IInitializableAfterAll&) = default;
};

} // namespace Game::Core
