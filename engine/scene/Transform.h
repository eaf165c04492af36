#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World = 0, Self = 1 };

// Position, rotation and scale of a scene object, relative to its parent, and
// the object's place in the hierarchy. Euler angles follow the engine's
// convention (degrees, Z then X then Y, read back in [0, 360)).
//
// World values (the matrix, its inverse, the rotation and the lossy scale) are
// kept from the last read and worked out again only after a change: a change
// of the local pose or of the parent marks the transform and everything below
// it stale, stopping at a transform already stale (whose whole subtree is then
// stale too), so a unit moving every frame costs one walk of its own subtree
// and a thousand reads of a standing hierarchy cost no matrix products. Each
// transform counts its children whose world values are fresh, so the walk
// stops once none is left and leaves the children nobody read alone (a hull
// with dozens of fittings does not touch them all every time it moves).
class Transform : public Component {
public:
    Transform() = default;
    // A copy takes the local pose only; the hierarchy is the copier's business.
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        MarkWorldStale();
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        MarkWorldStale();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(Vector3 euler);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 euler);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    // The world scale, as the product of the local scales up the chain (exact
    // for parents without rotation or with uniform scale).
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    // Turns the object so that its +Z / +X / +Y points along `direction`.
    void SetForward(Vector3 direction);
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);

    const Matrix4x4& localToWorldMatrix() const {
        if (_worldStale) {
            RefreshWorld();
        }
        return _world.toWorld;
    }
    const Matrix4x4& worldToLocalMatrix() const;

    Transform* parent() const { return _parent; }
    // Keeps the world pose by default; with `worldPositionStays` false the
    // local pose is kept instead. Parenting under oneself or a descendant is
    // refused (logged). The object moves to the parent's scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(_children.size()); }
    // Null (and a logged error) out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    // A direct child by name, or a path of names ("Hull/Turret"), inactive
    // children included.
    Transform* Find(std::string_view path) const;
    // True for the transform itself and every transform below `ancestor`.
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();
    // The position among the parent's children, or among the scene's roots.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();

    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only: unaffected by scale.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, const Transform* relativeTo);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Points +Z at the target; an up vector parallel to the direction falls
    // back to the shortest turn. Looking at one's own position changes nothing.
    void LookAt(const Transform* target, Vector3 worldUp = Vector3(0.0f, 1.0f, 0.0f));
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3(0.0f, 1.0f, 0.0f));

protected:
    // For UI rectangles: the engine's UI revision grows whenever one of them
    // (or anything above it) moves, so the UI redoes its per-frame work only
    // after a change.
    explicit Transform(bool watchedByUi) : _watchedByUi(watchedByUi) {}
    // Tells the engine's UI revision that something it draws changed.
    void NotifyUi() const;

private:
    friend class GameObject;
    friend class ObjectCloner;
    friend class ObjectStore;
    friend class SceneSystem;

    // The world values of the last read.
    struct WorldCache {
        Matrix4x4 toWorld{1.0f};
        Matrix4x4 toLocal{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 lossyScale{1.0f};
    };

    void AttachTo(Transform* parent, int index);
    void Detach();
    std::vector<Transform*>* Siblings() const;
    // This transform and every one below it must work out their world values
    // again.
    void MarkWorldStale() {
        if (!_worldStale) {
            MarkSubtreeStale();
        }
    }
    void MarkSubtreeStale();
    void RefreshWorld() const;

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable WorldCache _world;
    // Children with fresh world values. A child's parent may change only
    // while the child is stale, so that it is counted where it is. Too high
    // is harmless (the next walk looks at every child and sets it right).
    uint32_t _freshChildren = 0;
    mutable bool _worldStale = true;
    mutable bool _inverseStale = true;
    bool _watchedByUi = false;
};

} // namespace engine
