#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/liveops/TakeSizeFromContent.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace Game::Meta::Shop {

// Places the live-ops shop's elements in rows: an element joins the last row
// while that row has strictly more room left along the layout axis than the
// element takes, else a new row is made from the row template. A holder
// without a row template is its own single row.
class ContentHolder : public engine::MonoBehaviour {
public:
    struct RowInfo {
        engine::Ref<engine::RectTransform> Transform;
        engine::Ref<Shop::TakeSizeFromContent> TakeSizeFromContent;
    };

    engine::Ref<engine::GameObject> element;
    bool isHorizontalLayout = true;
    std::vector<RowInfo> children;

    // A copy of the template in the row it fits, and its T (null when the
    // copy has none, or without a template).
    template <class T>
    T* AddElement(const engine::GameObject* elementTemplate) {
        engine::GameObject* made = AddElementObject(elementTemplate);
        return made ? made->GetComponent<T>() : nullptr;
    }
    engine::GameObject* AddElementObject(const engine::GameObject* elementTemplate);
    // Destroys every child and starts again without rows.
    void CleanUp();

private:
    RowInfo& GetActiveRowInfo(const engine::GameObject& elementTemplate);
    float AlongAxis(const engine::RectTransform& rect) const;
};

} // namespace Game::Meta::Shop
