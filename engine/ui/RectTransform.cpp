/*
 * Keeps a UI rectangle's anchored data and its transform's local position in step. Setters first
 * call Sync, which takes in any local position written from outside, then change the data and,
 * through Changed, place the rectangles below again and tell UiSystem. Reads of positions sync as
 * well, which is why the bookkeeping fields are mutable. Sizes are never stored: rect() works them
 * out from the chain of parents on each call.
 */
#include "engine/ui/RectTransform.h"

#include <limits>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"

namespace engine {

RectTransform::~RectTransform() = default;

// The point between the anchors at the pivot's fraction. In a parent running from 0 to 400 with
// anchors 0 and 1, a pivot of 0.5 gives 200.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.min() + parentRect.size() * anchor;
}

void RectTransform::Sync() const {
    auto* parentRect = RectTransform::Of(parent());
    SyncIn(parentRect ? parentRect->rect() : Rect());
}

void RectTransform::SyncIn(const Rect& inParent) const {
    const Vector2 reference = AnchorReference(inParent);
    const int parentId = parent() ? parent()->GetInstanceID() : 0;
    const Vector3 local = localPosition();
    const Vector2 localXY(local.x, local.y);
    // Before the first sync there is nothing to compare with, so the anchored position wins.
    // Later, with a reference of 200, a local x written as 230 becomes an anchored 30; if the
    // reference then moves to 300, the local x follows to 330.
    if (_synced && localXY != _syncedLocal) {
        // Someone moved the local position: measure it against the parent it
        // was written for (a re-parent that kept the world pose wrote it for
        // the new parent).
        _anchoredPosition = localXY - (parentId == _referenceParentId ? _reference : reference);
    }
    const Vector2 target = reference + _anchoredPosition;
    if (target != localXY) {
        // Syncing happens inside const reads, hence the cast. An unchanged position is not written
        // again.
        const_cast<RectTransform*>(this)->SetLocalPosition(Vector3(target, local.z));
    }
    _syncedLocal = target;
    _reference = reference;
    _referenceParentId = parentId;
    _synced = true;
}

// With a parent 400 wide, anchors 0 and 1 and a size delta of -20, the width is 380, and a pivot
// of 0.5 puts the left edge at -190.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 size = parentRect.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect(-_pivot * size, size);
}

// Goes from the top down, because each rectangle is placed against the one above it.
void RectTransform::SyncChain() const {
    if (auto* above = RectTransform::Of(parent())) {
        above->SyncChain();
    }
    Sync();
}

void RectTransform::SyncTree() const {
    auto* parentRect = RectTransform::Of(parent());
    SyncTreeIn(parentRect ? parentRect->rect() : Rect());
}

// Each rectangle's own is worked out once, from the one above, for all its
// children: asking each child for its parent's rectangle would walk the
// chain to the root again at every level.
void RectTransform::SyncTreeIn(const Rect& inParent) const {
    SyncIn(inParent);
    const Rect own = RectIn(inParent);
    for (Transform* child : children()) {
        // The walk stops at a plain transform: rectangles under it have no rectangle parent, so a
        // new size up here does not move them.
        if (auto* rt = RectTransform::Of(child)) {
            rt->SyncTreeIn(own);
        }
    }
}

void RectTransform::ForceUpdateRectTransforms() { SyncTree(); }

void RectTransform::Changed(bool layoutRelevant) {
    // A move alone leaves the rectangle's size and pivot, which is all its
    // children are placed by: their local positions still hold.
    if (layoutRelevant) {
        SyncTree();
    } else {
        Sync();
    }
    NotifyUi(); // a new size or shape moves hit boxes even where no position changed
    if (!layoutRelevant) {
        return;
    }
    if (GameObject* go = gameObject()) {
        // The object or the service may be absent; the rectangle is then still updated, but no
        // layout is requested.
        if (auto* ui = go->engine().FindService<UiSystem>()) {
            ui->OnRectChanged(this);
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // Takes in a pending outside move while the old anchors still apply. After a re-parent it
    // would otherwise be measured against the new ones.
    Sync();
    if (_anchorMin == value) {
        return;
    }
    _anchorMin = value;
    Changed(true);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    if (_anchorMax == value) {
        return;
    }
    _anchorMax = value;
    Changed(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    if (_anchorMin == min && _anchorMax == max) {
        return;
    }
    _anchorMin = min;
    _anchorMax = max;
    Changed(true);
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    if (_pivot == value) {
        return;
    }
    _pivot = value;
    Changed(true);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Sync();
    if (_anchoredPosition == value) {
        return;
    }
    _anchoredPosition = value;
    // Just in line with the parent: the reference point stands, and a move
    // alone leaves the children where they are (Changed(false) without
    // measuring the parent again).
    const Vector2 target = _reference + _anchoredPosition;
    SetLocalPosition(Vector3(target, localPosition().z));
    // Recorded so that the next Sync does not take this move for one made from outside.
    _syncedLocal = target;
    NotifyUi();
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return Vector3(_anchoredPosition, localPosition().z);
}

// Depth is written separately because SetAnchoredPosition returns early when x and y are
// unchanged.
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    Sync();
    const Vector3 local = localPosition();
    if (local.z != value.z) {
        SetLocalPosition(Vector3(local.x, local.y, value.z));
    }
    SetAnchoredPosition(Vector2(value.x, value.y));
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    if (_sizeDelta == value) {
        return;
    }
    _sizeDelta = value;
    Changed(true);
}

Vector2 RectTransform::offsetMin() const {
    Sync();
    return _anchoredPosition - _sizeDelta * _pivot;
}

// Moves the lower-left corner and keeps the upper-right one. At position 10, size 100 and pivot
// 0.5 the corners are -40 and 60; setting -20 gives size 80 and position 20, so the far corner is
// still 60.
void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 shift = value - offsetMin();
    if (shift == Vector2(0.0f)) {
        return;
    }
    _sizeDelta -= shift;
    _anchoredPosition += shift * (Vector2(1.0f) - _pivot);
    Changed(true);
}

Vector2 RectTransform::offsetMax() const {
    Sync();
    return _anchoredPosition + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 shift = value - offsetMax();
    if (shift == Vector2(0.0f)) {
        return;
    }
    _sizeDelta += shift;
    // The position takes the pivot's share of the shift, which holds the lower-left corner still.
    _anchoredPosition += shift * _pivot;
    Changed(true);
}

Rect RectTransform::rect() const {
    auto* parentRect = RectTransform::Of(parent());
    return RectIn(parentRect ? parentRect->rect() : Rect());
}

Rect RectTransform::RectInParent() const {
    Sync();
    const Vector3 scale = localScale();
    const Quaternion turn = localRotation();
    const Vector3 origin = localPosition();
    // Starting from the infinities lets the first corner set both bounds.
    Vector2 lo(std::numeric_limits<float>::infinity());
    Vector2 hi(-std::numeric_limits<float>::infinity());
    for (const Vector3& corner : GetLocalCorners()) {
        const Vector3 p = origin + turn * (corner * scale);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The world matrix depends on the local positions above too, so they are brought up to date
    // first.
    SyncChain();
    auto corners = GetLocalCorners();
    const Matrix4x4 m = localToWorldMatrix();
    for (auto& c : corners) {
        c = Vector3(m * Vector4(c, 1.0f));
    }
    return corners;
}

Vector3 RectTransform::WorldCenter() const {
    SyncChain();
    const Vector2 c = rect().center();
    return TransformPoint(Vector3(c, 0.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Sync();
    const int i = static_cast<int>(axis);
    auto* parentRect = RectTransform::Of(parent());
    const float parentSize = parentRect ? parentRect->rect().size()[i] : 0.0f;
    Vector2 delta = _sizeDelta;
    // Takes off what the anchors already span: for 380 in a parent of 400 with anchors 0 and 1 the
    // delta is -20. Without a rectangle parent the delta is the size itself.
    delta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Sync();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // Places the pivot, not the edge. With inset 20, size 100 and pivot 0.5 this is -70 from the
    // top or 70 from the bottom.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    // Unlike the other setters this one does not compare first, so repeating the same values still
    // reports a change.
    Changed(true);
}

} // namespace engine
