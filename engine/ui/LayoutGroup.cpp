#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject()->activeInHierarchy()) {
            continue;
        }
        bool ignored = false;
        for (const auto& c : rect->gameObject()->components()) {
            auto* ignorer = dynamic_cast<ILayoutIgnorer*>(c.get());
            auto* behaviour = dynamic_cast<Behaviour*>(c.get());
            if (ignorer && (!behaviour || behaviour->isActiveAndEnabled()) && ignorer->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) {
            out.push_back(rect);
        }
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(*_rectChildren); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    (*_totals)[static_cast<size_t>(axis)] = Vector3(totalMin, totalPreferred, totalFlexible);
}

Vector2 LayoutGroup::OwnSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect().size() : Vector2(0.0f);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + PaddingAlong(axis);
    const float available = OwnSize()[axis];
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
    std::vector<RectTransform*> children;
    CollectChildren(children);
    std::vector<int> ids;
    ids.reserve(children.size());
    for (RectTransform* c : children) {
        ids.push_back(c->GetInstanceID());
    }
    const Vector2 size = OwnSize();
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
