#pragma once

#include "engine/scene/SceneFwd.h"

namespace Game::Core {

// A scene component seen through its place in the scene: hit tests, cameras
// and the damage code ask a unit or the player's vehicle for these two and
// nothing else of the object.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual engine::Transform* Transform() const = 0;
    virtual engine::GameObject* SceneObject() const = 0;

protected:
    ISceneObject() = default;
    ISceneObject(const ISceneObject&) = default;
    ISceneObject& operator=(const ISceneObject&) = default;
};

} // namespace Game::Core
