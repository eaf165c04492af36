/*
 * Switches far list items off while scrolling and back on when the list is rebuilt. Init
 * subscribes to the scroll view and gathers the items; the first scroll then freezes the layout
 * and measures the margins, and each scroll tests the items against them. SetDirty only raises a
 * flag: until LateUpdate has handled it, scrolls are ignored, and afterwards the layout components
 * are on again until the next scroll.
 */
#include "game/core/ui/scroll/UIScrollOcclusion.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/core/util/GameLog.h"

namespace Lumarth::UIFramework {

void UIScrollOcclusion::Awake() {
    // A copy made from a running list must initialise itself again.
    _initialised = false;
    _reset = false;
    _hasDisabledGridComponents = false;
    if (!initOnAwake) {
        Init();
    }
}

void UIScrollOcclusion::Init() {
    if (_initialised) {
        Game::Core::GameLog::LogError(Tag, std::string("Control already initialized\n") +
                                               "You have to enable the InitOnAwake setting on the control in "
                                               "order to use Init() when running");
        return;
    }
    // A failure here leaves the component uninitialised, so Init can be called again once a
    // ScrollRect is there.
    engine::ScrollRect* scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) {
        Game::Core::GameLog::LogError(Tag, "No ScrollRect component found");
        return;
    }
    _initialised = true;
    _scrollRect = scroll;
    *_scrollSubscription = scroll->onValueChanged.Subscribe([this](engine::Vector2 position) { OnScroll(position); });
    _isHorizontal = scroll->horizontal;
    _isVertical = scroll->vertical;
    CollectItems(false);
    if (engine::RectTransform* content = scroll->content.Get()) {
        _verticalLayoutGroup = content->GetComponent<engine::VerticalLayoutGroup>();
        _horizontalLayoutGroup = content->GetComponent<engine::HorizontalLayoutGroup>();
        _gridLayoutGroup = content->GetComponent<engine::GridLayoutGroup>();
        _contentSizeFitter = content->GetComponent<engine::ContentSizeFitter>();
    }
}

// Clears the list first, so a scroll view without content ends with no items rather than stale
// ones. Children added later are unknown to the occlusion until the next call.
void UIScrollOcclusion::CollectItems(bool activate) {
    _items->clear();
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) {
        return;
    }
    for (engine::Transform* child : content->children()) {
        // A rebuild needs the hidden items active again, or the layout would arrange the list
        // without them.
        if (activate) {
            child->gameObject()->SetActive(true);
        }
        if (engine::RectTransform* item = engine::RectTransform::Of(child)) {
            _items->emplace_back(item);
        }
    }
}

void UIScrollOcclusion::ToggleGridComponents(bool on) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* first = _items->empty() ? nullptr : _items->front().Get();
    // Without items the margins stay as they were.
    if (scroll && first) {
        // The first item's size stands for all. A view 800 high with rows of 100 gives 800 / 2 +
        // 100 = 500, so a row is kept until its position is a full row beyond the view's edge.
        const engine::Vector2 view = scroll->rectTransform()->rect().size();
        if (_isVertical) {
            _disableMarginY = view.y / 2.0f + first->rect().height;
        }
        if (_isHorizontal) {
            _disableMarginX = view.x / 2.0f + first->rect().width;
        }
    }
    if (_verticalLayoutGroup) {
        _verticalLayoutGroup->SetEnabled(on);
    }
    if (_horizontalLayoutGroup) {
        _horizontalLayoutGroup->SetEnabled(on);
    }
    if (_gridLayoutGroup) {
        _gridLayoutGroup->SetEnabled(on);
    }
    if (_contentSizeFitter) {
        _contentSizeFitter->SetEnabled(on);
    }
    _hasDisabledGridComponents = !on;
}

void UIScrollOcclusion::OnScroll(engine::Vector2) {
    if (_reset) {
        return;
    }
    // The layout has to be off before the first item is hidden; otherwise the remaining items
    // would close the gap and the positions tested below would shift.
    if (!_hasDisabledGridComponents) {
        ToggleGridComponents(false);
    }
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        return;
    }
    engine::Transform* view = scroll->transform();
    for (const auto& ref : *_items) {
        engine::RectTransform* item = ref.Get();
        if (!item) {
            continue;
        }
        // The position is taken in the view's own space, so moving or scaling the whole list does
        // not change the test. With a margin of 500, a row at 450 stays and one at 550 goes;
        // exactly 500 still counts as inside.
        const engine::Vector3 p = view->InverseTransformPoint(item->position());
        const bool insideX = -_disableMarginX <= p.x && p.x <= _disableMarginX;
        const bool insideY = -_disableMarginY <= p.y && p.y <= _disableMarginY;
        bool inside = true;
        if (_isVertical && _isHorizontal) {
            inside = insideX && insideY;
        } else if (_isVertical) {
            inside = insideY;
        } else if (_isHorizontal) {
            inside = insideX;
        }
        if (item->gameObject()->activeSelf() != inside) {
            item->gameObject()->SetActive(inside);
        }
    }
}

void UIScrollOcclusion::SetDirty() { _reset = true; }

void UIScrollOcclusion::LateUpdate() {
    if (!_reset) {
        return;
    }
    // Several SetDirty calls in one frame end in a single rebuild. Items are collected before the
    // layout is switched on because the margins are measured from the first item of the new list.
    _reset = false;
    CollectItems(true);
    ToggleGridComponents(true);
}

} // namespace Lumarth::UIFramework
