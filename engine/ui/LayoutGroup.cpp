/*
 * Holds what layout groups share: collecting the children to arrange, storing the group's own
 * sizes per axis, and placing children with padding and alignment. The horizontal input step of a
 * pass fills the child list, and later steps read that list. Between passes, PollLayoutChanges
 * compares the group's size and active children with what it saw last. Setting changes and
 * switching on or off mark the layout for rebuild directly.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = RectTransform::Of(child);
        if (rect && rect->gameObject()->activeInHierarchy() && !LayoutUtility::PartsOf(rect->gameObject()).ignored) {
            out.push_back(rect);
        }
    }
}

// The list is collected here alone, so the vertical half of a pass works on the same children. An
// override has to call this before it reads rectChildren().
void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(*_rectChildren); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (*_totals)[static_cast<size_t>(axis)] = Vector3(totalMin, totalPreferred, totalFlexible);
}

Vector2 LayoutGroup::OwnSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2(0.0f);
}

// The alignment's value counts row by row, three to a row: 5 is column 2, row 1, giving 1.0 across
// and 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = OwnSize()[axis];
    // With a width of 200, padding of 10 left and 20 right, and content of 100, the surplus is 70;
    // centred content starts at 10 + 35 = 45. Content too large makes the surplus negative, so
    // centred content sticks out equally beyond both padded edges.
    const float surplus = available - required;
    const float edge = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return edge + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, rect->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    rect->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

bool LayoutGroup::PollLayoutChanges() {
    // Cheaper than the children a pass collects: who is there and active.
    // Whether a child ignores layout changes through its own setter.
    std::vector<int> ids;
    ids.reserve(transform()->childCount());
    for (Transform* child : transform()->children()) {
        if (child->gameObject()->activeInHierarchy()) {
            ids.push_back(child->GetInstanceID());
        }
    }
    const Vector2 size = OwnSize();
    // The ids are compared in sibling order, so a reordering counts as a change too. The first
    // poll after enabling reports a change whatever it finds.
    const bool changed = !*_polled || ids != *_seenChildren || size != *_seenSize;
    *_seenChildren = std::move(ids);
    *_seenSize = size;
    *_polled = true;
    return changed;
}

void LayoutGroup::SetDirty() {
    if (GameObject* go = gameObject()) {
        if (auto* ui = go->engine().FindService<UiSystem>()) {
            ui->MarkLayoutForRebuild(rectTransform());
        }
    }
}

// Forgetting the last poll makes the next one report a change, even if size and children are the
// same as before the group was disabled.
void LayoutGroup::OnEnable() {
    *_polled = false;
    Ui().RegisterLayout(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (auto* ui = gameObject()->engine().FindService<UiSystem>()) {
        ui->UnregisterLayout(this);
    }
    SetDirty();
}

} // namespace engine
