#pragma once

// Forward declarations of engine/scene, for headers that only name its types.

namespace engine {

class AsyncOperation;
class Behaviour;
class Component;
class ComponentScheduler;
template <class Owner, class... Args>
class Event;
class GameObject;
struct InstantiateParams;
struct LayerMask;
class LayerNames;
class Object;
class ObjectCloner;
class ObjectStore;
struct PathOptions;
class PrefabRegistry;
template <class T>
class Ref;
class Scene;
class SceneManager;
struct SceneOptions;
class SceneSystem;
class Transform;
class TransformTweens;
template <class T>
class Transient;

} // namespace engine
