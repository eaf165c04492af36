#pragma once

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Game::Core {

// A scene component seen through an interface: its transform and its scene
// object.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;
    virtual engine::Transform* Transform() const = 0;
    virtual engine::GameObject* GameObject() const = 0;

protected:
    ISceneObject() = default;
    ISceneObject(const ISceneObject&) = default;
    ISceneObject& operator=(const ISceneObject&) = default;
};

} // namespace Game::Core
