#pragma once

#include <stdexcept>
#include <string>

#include "game/core/containers/SceneContextType.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

// The containers by scope, for objects that no container builds (scene
// objects placed by designers, pooled views, debug pages). The project
// container registers itself while it installs; a meta, mission or 4X
// container after its installers ran; the loading container never. The
// latest type follows every registration, and the game flow moves it on
// every scene change. Main thread only.
//
// Inject, ResolveUsingDi and Rebind are for scopes that exist when they run;
// one that does not throws std::logic_error naming it.
class PKSceneContext {
public:
    // Stores (replacing) the container of `type` and makes `type` the latest.
    static void InitSceneContext(kit::DiContainer& container, SceneContextType type);
    // Removes the entry of `type` (nothing when absent). When it was the
    // latest, the latest becomes Project while the project container is
    // registered, else the earliest registered type left, else None.
    static void RemoveSceneContext(SceneContextType type);
    // Drops every entry that holds `container`, with the rule above; a
    // container that goes takes its entries with it.
    static void RemoveContainer(const kit::DiContainer& container);
    // Moves the latest to `type` only when a container is registered for it.
    static void UpdateLatest(SceneContextType type);
    // Whether a container is registered for `type` (Latest is not resolved).
    static bool HasContext(SceneContextType type);
    // Latest stands for the latest type; null when nothing is registered.
    static kit::DiContainer* GetContainerFor(SceneContextType type);
    static SceneContextType LatestType();

    template <class T> static void Inject(T& object, SceneContextType type) { Require(type).Inject(object); }
    // Looks in the container's parents too.
    template <class T> static T& ResolveUsingDi(SceneContextType type) { return Require(type).template Resolve<T>(); }
    // False, with `out` null, when no container is registered for the type or
    // it cannot resolve T.
    template <class T> static bool TryResolveUsingDi(SceneContextType type, T*& out) {
        out = nullptr;
        kit::DiContainer* container = GetContainerFor(type);
        if (!container) {
            return false;
        }
        out = container->template TryResolve<T>();
        return out != nullptr;
    }
    // Replaces every binding of T in that container with `object`.
    template <class T> static void Rebind(T& object, SceneContextType type) {
        Require(type).template Rebind<T>().FromInstance(object);
    }

private:
    static kit::DiContainer& Require(SceneContextType type);
};

} // namespace Game::Core
