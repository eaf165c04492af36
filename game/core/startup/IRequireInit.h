#pragma once

namespace Game::Core {

// A service whose start-up finishes some time after the container built it
// (the publisher SDK answering, the configuration arriving, the player data
// loading). InitFinished turns true once and never back; the container's
// InitializablesManager polls it and tells the listeners.
//
// Bind it with IRequireInit listed, so the managers can see it:
//     container.BindInterfacesAndSelfTo<ConfigManager, IRequireInit, ...>().AsSingle().NonLazy();
class IRequireInit {
public:
    virtual ~IRequireInit() = default;
    virtual bool InitFinished() const = 0;

protected:
    IRequireInit() = default;
    IRequireInit(const IRequireInit&) = default;
    IRequireInit& operator=(const IRequireInit&) = default;
};

} // namespace Game::Core
