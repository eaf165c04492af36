/*
 * Fills a scene holder with copies of element templates, row by row. AddElementObject asks
 * GetActiveRowInfo for a row, copies the template under it and points the row's size follower at
 * the copy. The children list mirrors the rows made so far, and its last entry is the one row
 * still open to new elements.
 */
#include "game/meta/shop/liveops/ContentHolder.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/shop/liveops/TakeSizeFromContent.h"

namespace Game::Meta::Shop {

float ContentHolder::AlongAxis(const engine::RectTransform& rect) const {
    const engine::Vector2 size = rect.size();
    return isHorizontalLayout ? size.x : size.y;
}

ContentHolder::RowInfo& ContentHolder::GetActiveRowInfo(const engine::GameObject& elementTemplate) {
    // Without a row template the holder's own rect becomes the single row, added on first use, and
    // free room is never measured.
    if (!element) {
        if (children.empty()) {
            children.push_back(RowInfo{engine::RectTransform::Of(transform()), {}});
        }
        return children.front();
    }
    if (!children.empty() && children.back().Transform) {
        engine::RectTransform& row = *children.back().Transform;
        // Only the children's own sizes are summed; spacing or padding between them is not
        // counted.
        float used = 0.0f;
        for (int i = 0; i < row.childCount(); ++i) {
            if (const engine::RectTransform* child = engine::RectTransform::Of(row.GetChild(i))) {
                used += AlongAxis(*child);
            }
        }
        const engine::RectTransform* templateRect = engine::RectTransform::Of(elementTemplate.transform());
        const float needed = templateRect ? AlongAxis(*templateRect) : 0.0f;
        // A row of 300 holding 200 has 100 left, so an element of 100 starts a new row and one of
        // 99 joins.
        if (AlongAxis(row) - used > needed) {
            return children.back();
        }
    }
    engine::GameObject* made = engine::Object::Instantiate(element.Get(), transform());
    made->SetName("Element-" + std::to_string(children.size() + 1));
    children.push_back(RowInfo{engine::RectTransform::Of(made->transform()), made->GetComponent<TakeSizeFromContent>()});
    return children.back();
}

engine::GameObject* ContentHolder::AddElementObject(const engine::GameObject* elementTemplate) {
    if (!elementTemplate) {
        return nullptr;
    }
    RowInfo& row = GetActiveRowInfo(*elementTemplate);
    engine::Transform* parent = row.Transform ? static_cast<engine::Transform*>(row.Transform.Get()) : transform();
    engine::GameObject* made = engine::Object::Instantiate(elementTemplate, parent);
    // Each new element replaces the last as the one followed, so the row takes its size from its
    // newest element.
    if (row.TakeSizeFromContent) {
        row.TakeSizeFromContent->content = engine::RectTransform::Of(made->transform());
    }
    return made;
}

void ContentHolder::CleanUp() {
    engine::Transform* own = transform();
    for (int i = own->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(own->GetChild(i)->gameObject());
    }
    // The entries point at the rows destroyed above, so they must go before another element is
    // added.
    children.clear();
}

} // namespace Game::Meta::Shop
