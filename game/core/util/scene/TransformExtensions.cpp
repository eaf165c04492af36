/*
 * Collects the transforms below a given one, destroys scene objects, and writes or resets a
 * transform's pose in whole or in part. The functions keep no state of their own: each works
 * directly on the transform or object passed in. Pose writes come in a world family and a local
 * family, which differ in how position and rotation are read but share the same local scale write.
 */
#include "game/core/util/scene/TransformExtensions.h"

#include <deque>

#include "engine/math/Rotations.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Core {

std::vector<engine::Transform*> TransformExtensions::GetChildren(const engine::Transform& t) {
    std::vector<engine::Transform*> children;
    children.reserve(static_cast<size_t>(t.childCount()));
    for (int i = 0; i < t.childCount(); ++i) {
        children.push_back(t.GetChild(i));
    }
    return children;
}

// Walks the tree with a queue rather than recursion, so depth does not use up the call stack. With
// A and B under the root and A1 under A, visiting the root records A and B, then visiting A
// records A1, giving A, B, A1.
std::vector<engine::Transform*> TransformExtensions::GetDeepChildren(const engine::Transform& t) {
    std::vector<engine::Transform*> found;
    found.reserve(256);
    // The starting transform goes into the queue but not into the result, which is what keeps it
    // out of the list.
    std::deque<const engine::Transform*> queue{&t};
    while (!queue.empty()) {
        const engine::Transform* next = queue.front();
        queue.pop_front();
        for (int i = 0; i < next->childCount(); ++i) {
            engine::Transform* child = next->GetChild(i);
            found.push_back(child);
            queue.push_back(child);
        }
    }
    return found;
}

void TransformExtensions::Destroy(engine::Object* object) {
    // A null pointer fails this cast as well, so it reaches the engine's Destroy unchanged through
    // the else branch.
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        engine::Object::Destroy(component->gameObject());
    } else {
        engine::Object::Destroy(object);
    }
}

void TransformExtensions::ApplyPRS(engine::Transform& t, const TransformData& d) {
    t.SetPositionAndRotation(d.position, d.rotation);
    t.SetLocalScale(d.scale);
}
void TransformExtensions::ApplyP(engine::Transform& t, const TransformData& d) {
    t.SetPosition(d.position);
}
void TransformExtensions::ApplyR(engine::Transform& t, const TransformData& d) {
    t.SetRotation(d.rotation);
}
// Serves the local family too, which has no scale-only function of its own.
void TransformExtensions::ApplyS(engine::Transform& t, const TransformData& d) {
    t.SetLocalScale(d.scale);
}
void TransformExtensions::ApplyPR(engine::Transform& t, const TransformData& d) {
    t.SetPositionAndRotation(d.position, d.rotation);
}
void TransformExtensions::ApplyPS(engine::Transform& t, const TransformData& d) {
    t.SetPosition(d.position);
    t.SetLocalScale(d.scale);
}
void TransformExtensions::ApplyRS(engine::Transform& t, const TransformData& d) {
    t.SetRotation(d.rotation);
    t.SetLocalScale(d.scale);
}

// The data is read relative to the parent here. A captured pose holds world values, so one taken
// at x = 5 and applied under an unrotated, unscaled parent at x = 3 ends up at world x = 8.
void TransformExtensions::ApplyLocalPRS(engine::Transform& t, const TransformData& d) {
    t.SetLocalPositionAndRotation(d.position, d.rotation);
    t.SetLocalScale(d.scale);
}
void TransformExtensions::ApplyLocalP(engine::Transform& t, const TransformData& d) {
    t.SetLocalPosition(d.position);
}
void TransformExtensions::ApplyLocalR(engine::Transform& t, const TransformData& d) {
    t.SetLocalRotation(d.rotation);
}
void TransformExtensions::ApplyLocalPR(engine::Transform& t, const TransformData& d) {
    t.SetLocalPositionAndRotation(d.position, d.rotation);
}
void TransformExtensions::ApplyLocalPS(engine::Transform& t, const TransformData& d) {
    t.SetLocalPosition(d.position);
    t.SetLocalScale(d.scale);
}
void TransformExtensions::ApplyLocalRS(engine::Transform& t, const TransformData& d) {
    t.SetLocalRotation(d.rotation);
    t.SetLocalScale(d.scale);
}

void TransformExtensions::ResetLocalPRS(engine::Transform& t) {
    ResetLocalPR(t);
    ResetLocalS(t);
}
void TransformExtensions::ResetLocalP(engine::Transform& t) {
    t.SetLocalPosition(engine::Vector3(0.0f));
}
void TransformExtensions::ResetLocalR(engine::Transform& t) {
    t.SetLocalRotation(engine::Rotations::identity);
}
void TransformExtensions::ResetLocalS(engine::Transform& t) {
    t.SetLocalScale(engine::Vector3(1.0f));
}
void TransformExtensions::ResetLocalPR(engine::Transform& t) {
    t.SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::Rotations::identity);
}
// Moves to the world origin whatever the parent, so under a parent away from the origin the local
// position does not become zero.
void TransformExtensions::ResetP(engine::Transform& t) {
    t.SetPosition(engine::Vector3(0.0f));
}
void TransformExtensions::ResetR(engine::Transform& t) {
    t.SetRotation(engine::Rotations::identity);
}

} // namespace Game::Core
