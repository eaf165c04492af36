#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

// Owns the engine's scene objects and assets and carries out destruction.
// Destroyed objects are torn down (OnDisable, OnDestroy, unlinked, Refs read
// null) at the end of the frame, or at once for DestroyImmediate and scene
// unloads; their memory is released only when no engine callback is running,
// so code inside a callback never sees an object vanish under it.
class ObjectStore {
public:
    explicit ObjectStore(Engine& engine);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    Object* Adopt(std::unique_ptr<Object> object);
    bool Owns(const Object* object) const { return _owned.contains(object); }
    size_t OwnedCount() const { return _owned.size(); }

    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    // Tears the object down now (memory released when callbacks allow).
    void DestroyNow(Object* object);
    // Takes an object that is already unlinked (a replaced transform) and
    // releases it like a destroyed one.
    void Bury(std::unique_ptr<Object> object);
    // Engine shutdown: every remaining object and asset goes.
    void DestroyEverything();

    // Marks a stretch in which engine callbacks run; memory of objects torn
    // down meanwhile is released when the outermost scope ends.
    class CallbackScope {
    public:
        explicit CallbackScope(ObjectStore& store);
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;

    private:
        ObjectStore& _store;
    };

private:
    struct Delayed {
        std::shared_ptr<detail::ObjectLife> life;
        double due;
    };

    void EndOfFrame();
    void TearDownGameObject(GameObject* object);
    void TearDownComponent(Component* component);
    void Release(Object* object);
    void Flush();

    Engine& _engine;
    std::unordered_map<const Object*, std::unique_ptr<Object>> _owned;
    std::vector<std::shared_ptr<detail::ObjectLife>> _queue;
    std::vector<Delayed> _delayed;
    std::vector<std::unique_ptr<Object>> _graveyard;
    int _depth = 0;
    kit::PhaseHook _endOfFrameHook;
};

} // namespace engine
