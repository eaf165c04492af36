/*
 * Keeps a scene object's pose relative to its parent and works out its world pose on demand.
 * Setters write the local values and mark the subtree stale through MarkWorldStale; world reads
 * reach RefreshWorld, which brings the ancestors up to date first. World setters convert into the
 * parent's space and end in the same local fields. Reparenting runs Detach and then AttachTo,
 * which keep the sibling lists and the _freshChildren counts in step. The stale walk relies on a
 * fresh transform having fresh ancestors, so code that writes a field directly must mark it stale
 * afterwards.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyPath.h"
#include "engine/scene/SceneSystem.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Scaling the rotation's columns gives translation * rotation * scale, so scale acts along the
// object's own axes before it is turned. With scale.x = 2 the local point (1, 0, 0) lands two
// units along the rotated X axis.
Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

} // namespace

// The UI flag is copied along with the pose. Parent, children, cache and fresh count keep their
// defaults, so the copy starts stale and is counted by no parent.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale),
      _watchedByUi(other._watchedByUi) {}

Transform::~Transform() = default;

// Expects a transform that is still fresh, which MarkWorldStale checks. The parent's count drops
// before the flag is set, because the flag tells whether this transform was counted.
void Transform::MarkSubtreeStale() {
    if (!_worldStale && _parent) {
        --_parent->_freshChildren;
    }
    _worldStale = true;
    _inverseStale = true;
    if (_watchedByUi) {
        NotifyUi();
    }
    // As deep as the hierarchy, which stays shallow; a child already stale
    // has its whole subtree stale, and past the last fresh child there is
    // nothing left to mark.
    for (Transform* child : _children) {
        if (_freshChildren == 0) {
            break;
        }
        // The recursive call lowers this transform's _freshChildren itself, which is how the check
        // above comes to end the loop early.
        if (!child->_worldStale) {
            child->MarkSubtreeStale();
        }
    }
    // Every child is stale by now, so this corrects a count that was too high.
    _freshChildren = 0;
}

void Transform::NotifyUi() const {
    if (GameObject* go = gameObject()) {
        go->engine().TouchUiRevision();
    }
}

// Const because it writes only the mutable cache and the parent's counter. The local pose stays as
// it is.
void Transform::RefreshWorld() const {
    const Matrix4x4 local = TRS(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // Must come before the two lines below: this call refreshes the parent if needed, and they
        // read the parent's cache directly.
        const Matrix4x4& above = _parent->localToWorldMatrix();
        _world.toWorld = above * local;
        _world.rotation = _parent->_world.rotation * _localRotation;
        _world.lossyScale = _parent->_world.lossyScale * _localScale;
    } else {
        _world.toWorld = local;
        _world.rotation = _localRotation;
        _world.lossyScale = _localScale;
    }
    // Counts this transform only on the step from stale to fresh, so a repeated refresh would not
    // count it twice.
    if (_worldStale && _parent) {
        ++_parent->_freshChildren;
    }
    _worldStale = false;
    // The inverse is left for worldToLocalMatrix to compute, so readers of the forward matrix
    // alone do not pay for it.
    _inverseStale = true;
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = Rotations::Normalize(rotation);
    MarkWorldStale();
}

Vector3 Transform::localEulerAngles() const { return Rotations::EulerAngles(_localRotation); }

void Transform::SetLocalEulerAngles(Vector3 euler) {
    _localRotation = Rotations::Euler(euler);
    MarkWorldStale();
}

// The position is written without a stale mark of its own; the one in SetLocalRotation covers both
// values.
void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = position;
    SetLocalRotation(rotation);
}

// Fetches the forward matrix first, since a refresh there sets _inverseStale again and the check
// below must see it.
const Matrix4x4& Transform::worldToLocalMatrix() const {
    const Matrix4x4& toWorld = localToWorldMatrix();
    if (_inverseStale) {
        _world.toLocal = glm::inverse(toWorld);
        _inverseStale = false;
    }
    return _world.toLocal;
}

// A root answers from its local value and leaves the cache untouched, so it may stay stale after
// this read. Otherwise the position is the matrix's fourth column.
Vector3 Transform::position() const {
    if (!_parent) {
        return _localPosition;
    }
    return Vector3(localToWorldMatrix()[3]);
}

// Uses the parent's inverse, not this transform's own, because the local position is expressed in
// the parent's space. The w of 1 lets the parent's translation take part.
void Transform::SetPosition(Vector3 position) {
    if (!_parent) {
        SetLocalPosition(position);
        return;
    }
    SetLocalPosition(Vector3(_parent->worldToLocalMatrix() * Vector4(position, 1.0f)));
}

Quaternion Transform::rotation() const {
    if (!_parent) {
        return _localRotation;
    }
    localToWorldMatrix();
    return _world.rotation;
}

// Solves parent * local = world for the local rotation. Under a parent turned 90 degrees about Y,
// asking for a world turn of 90 degrees about Y leaves the identity as local rotation.
void Transform::SetRotation(Quaternion rotation) {
    const Quaternion world = Rotations::Normalize(rotation);
    _localRotation = _parent ? Rotations::Normalize(glm::inverse(_parent->rotation()) * world) : world;
    MarkWorldStale();
}

Vector3 Transform::eulerAngles() const { return Rotations::EulerAngles(rotation()); }

void Transform::SetEulerAngles(Vector3 euler) { SetRotation(Rotations::Euler(euler)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    if (!_parent) {
        return _localScale;
    }
    localToWorldMatrix();
    return _world.lossyScale;
}

Vector3 Transform::forward() const { return rotation() * Vectors::forward; }
Vector3 Transform::right() const { return rotation() * Vectors::right; }
Vector3 Transform::up() const { return rotation() * Vectors::up; }

void Transform::SetForward(Vector3 direction) { SetRotation(Rotations::LookRotation(direction)); }
void Transform::SetRight(Vector3 direction) { SetRotation(Rotations::FromToRotation(Vectors::right, direction)); }
void Transform::SetUp(Vector3 direction) { SetRotation(Rotations::FromToRotation(Vectors::up, direction)); }

// The list that holds this transform: the parent's children, or the roots of its scene. It depends
// on the current _parent and scene handle, so callers must ask before changing either. Null
// without both a parent and a game object.
std::vector<Transform*>* Transform::Siblings() const {
    if (_parent) {
        return &_parent->_children;
    }
    GameObject* go = gameObject();
    return go ? go->engine().Scenes().RootsOf(go->_sceneHandle) : nullptr;
}

// Only adds to the new list; Detach must have removed the transform from the old one. A negative
// index, or one at or past the end, appends.
void Transform::AttachTo(Transform* parent, int index) {
    // Stale before the move, so that the fresh count it leaves is the old
    // parent's.
    MarkWorldStale();
    _parent = parent;
    // Needed on top of MarkWorldStale, which does nothing for a transform that is already stale.
    if (_watchedByUi) {
        NotifyUi(); // its place in the draw order changed, whatever its pose
    }
    if (auto* siblings = Siblings()) {
        if (index < 0 || index >= static_cast<int>(siblings->size())) {
            siblings->push_back(this);
        } else {
            siblings->insert(siblings->begin() + index, this);
        }
    }
}

// Both the list lookup and the stale mark need the old parent, so _parent is cleared last.
void Transform::Detach() {
    if (auto* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    MarkWorldStale();
    _parent = nullptr;
}

// Does nothing for a missing or destroyed object, or when the parent is unchanged. All refusals
// come before the first change, so a refused call leaves the hierarchy as it was.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (!go || go->IsDestroyed() || parent == _parent) {
        return;
    }
    if (parent) {
        if (parent->IsDestroyed()) {
            return;
        }
        if (parent->IsChildOf(this)) {
            kit::Log::Error("Cannot make '" + go->name() + "' a child of itself or of one of its children");
            return;
        }
        if (parent->gameObject()->IsTemplate() != go->IsTemplate()) {
            kit::Log::Error("Cannot parent '" + go->name() + "' under '" + parent->name() +
                            "': templates and scene objects do not mix");
            return;
        }
    }
    // Read while the old parent is still in place; after Detach these would give the local values.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Detach();
    // Between Detach and AttachTo, because a root is found through its scene handle and must leave
    // the old scene's list before the handle changes. With a null parent the object stays in its
    // scene as a root.
    if (parent && parent->gameObject()->_sceneHandle != go->_sceneHandle) {
        go->SetSceneRecursive(parent->gameObject()->_sceneHandle);
    }
    AttachTo(parent, -1);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->lossyScale() : Vectors::one;
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 4 under a parent scale of 2 gives a local scale of 2. An axis on
            // which the parent's scale is zero cannot be divided and keeps its local scale.
            if (parentScale[axis] != 0.0f) {
                _localScale[axis] = worldScale[axis] / parentScale[axis];
            }
        }
        // The loop wrote _localScale directly, without SetLocalScale's stale mark.
        MarkWorldStale();
    }
    go->RefreshActivation();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        kit::Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return _children[static_cast<size_t>(index)];
}

// Walks down one name per level and takes the first child that matches. A missing name ends the
// search with null, and so does a path that yields no names.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    for (std::string_view part : SplitHierarchyPath(path, EmptyNames::Keep)) {
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        current = next;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) {
        return false;
    }
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    // A copy, because each SetParent call erases the child from _children.
    const auto children = _children;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

int Transform::GetSiblingIndex() const {
    if (auto* siblings = Siblings()) {
        auto it = std::find(siblings->begin(), siblings->end(), this);
        if (it != siblings->end()) {
            return static_cast<int>(it - siblings->begin());
        }
    }
    return 0;
}

// Order does not affect the pose, so nothing is marked stale.
void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) {
        return;
    }
    std::erase(*siblings, const_cast<Transform*>(this));
    // Clamped after the erase, against the shortened list. Moving A to index 2 in A, B, C leaves
    // B, C and inserts at 2, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
    NotifyUi(); // the hierarchy's order decides what the UI draws on top
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::SetAsLastSibling() {
    if (auto* siblings = Siblings()) {
        // The size still counts this transform, so it is one too high; SetSiblingIndex clamps it
        // to the end.
        SetSiblingIndex(static_cast<int>(siblings->size()));
    }
}

Vector3 Transform::TransformPoint(Vector3 point) const { return Vector3(localToWorldMatrix() * Vector4(point, 1.0f)); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return glm::inverse(rotation()) * direction; }

Vector3 Transform::TransformVector(Vector3 vector) const { return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f)); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // Turned by the object's rotation but not scaled, so the distance moved is the length of
        // the translation.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's. The
// order is what separates the two modes here and in the overload below.
void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Rotations::Euler(eulers);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    const Quaternion turn = Rotations::AngleAxis(angle, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

// Turns the offset from the point, then the object itself by the same turn. An object at (1, 0, 0)
// taken 180 degrees about Y around the origin ends at (-1, 0, 0), facing the opposite way if it
// faced along Z.
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Rotations::AngleAxis(angle, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) {
        LookAt(target->position(), worldUp);
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // Compares a squared length, so the limit is a distance of 1e-6; anything shorter gives no
    // usable direction.
    if (glm::dot(direction, direction) < 1e-12f) {
        return;
    }
    SetRotation(Rotations::LookRotation(direction, worldUp));
}

} // namespace engine
