#pragma once

#include <array>
#include <typeinfo>

#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform of a UI element: a rectangle placed in its parent's rectangle
// by anchors, a pivot, an anchored position and a size delta.
//
//   anchors   the fractions of the parent's rectangle the corners hold on to
//             (equal min and max: a fixed size at a point; apart: stretched)
//   pivot     the fraction of the own rectangle that sits at the anchored
//             position, and around which it scales and turns
//   anchoredPosition  the pivot's offset from the anchor reference point
//   sizeDelta the size beyond the anchors' span (the whole size when the
//             anchors meet)
//
// These are the element's real data; the local position underneath is kept in
// step with them, so world positions, corners and hit tests follow the parent's
// size. On a screen-space canvas world units are screen pixels. When the local
// position is written directly (a tween, a world-position move, a re-parent
// keeping the world pose), the anchored position is worked out from it at the
// next read. Re-parenting that keeps the local pose keeps the anchored position,
// so an element instantiated under a new parent sits at its anchors there.
// A rectangle without a rectangle parent hangs at the origin of its parent.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    // The transform as a rectangle, or null for a plain transform. Cheaper
    // than a dynamic_cast, which the UI would otherwise do on every level of
    // every walk up or down the tree.
    static RectTransform* Of(Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
    }
    static const RectTransform* Of(const Transform* t) {
        return t && typeid(*t) == typeid(RectTransform) ? static_cast<const RectTransform*>(t) : nullptr;
    }

    RectTransform() : Transform(true) {}
    RectTransform(const RectTransform& other) = default;
    ~RectTransform() override;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    // The anchored position stays, so the rectangle moves around the new pivot.
    void SetPivot(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    // The space it covers in its parent's space (the box around it when it
    // is turned).
    Rect RectInParent() const;
    Vector2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world position of the rectangle's centre (not its pivot).
    Vector3 WorldCenter() const;

    // Sets the width or height and leaves the anchors where they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` from it, with
    // the given size along that axis (what layout groups do to their children).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings this rectangle and everything below it in line with their parents
    // now (normally done on every change and every read).
    void ForceUpdateRectTransforms();

private:
    friend class UiSystem;
    friend class RectTransformUtility;

    // Brings the local position in line with the parent's current rectangle.
    void Sync() const;
    // Sync against the parent's rectangle, already known.
    void SyncIn(const Rect& inParent) const;
    // The own rectangle inside a parent of that rectangle.
    Rect RectIn(const Rect& parentRect) const;
    // Sync for every rectangle from the top of the chain down to this one, so
    // world positions read right after a re-parent.
    void SyncChain() const;
    // Sync for this rectangle and every rectangle below it.
    void SyncTree() const;
    void SyncTreeIn(const Rect& inParent) const;
    // After a change of size, anchors or pivot made by game code: the layout
    // this element takes part in is redone.
    void Changed(bool layoutRelevant);
    Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    mutable Vector2 _anchoredPosition{0.0f, 0.0f};
    // What Sync last wrote and measured against, to tell outside writes of the
    // local position and parent changes apart.
    mutable Vector2 _syncedLocal{0.0f, 0.0f};
    mutable Vector2 _reference{0.0f, 0.0f};
    mutable int _referenceParentId = 0;
    mutable bool _synced = false;
};

} // namespace engine
