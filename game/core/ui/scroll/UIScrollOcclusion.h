#pragma once

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "kit/core/Disposable.h"

namespace Lumarth::UIFramework {

// Keeps long scroll lists cheap: at the first scroll after the list was laid
// out it switches the content's layout components off (so items can be
// switched off without the rest moving up) and from then on, at every scroll,
// keeps active only the items within half the view plus one item's size of
// the view's centre. SetDirty, after the content's children changed, brings
// every item back and lets the layout run once more; occlusion resumes with
// the next scroll.
class UIScrollOcclusion final : public engine::MonoBehaviour {
public:
    static constexpr std::string_view Tag = "UI_ScrollRectOcclusion";

    // False: Init runs when the component wakes. True: the owner calls Init
    // once the content is filled.
    bool initOnAwake = false;

    void Init();
    // Asks for a rebuild late in this frame.
    void SetDirty();

    bool IsInitialised() const { return _initialised; }
    bool HasDisabledGridComponents() const { return _hasDisabledGridComponents; }
    float DisableMarginX() const { return _disableMarginX; }
    float DisableMarginY() const { return _disableMarginY; }
    const std::vector<engine::Ref<engine::RectTransform>>& Items() const { return *_items; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void OnScroll(engine::Vector2 position);
    void ToggleGridComponents(bool on);
    void CollectItems(bool activate);

    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::ContentSizeFitter> _contentSizeFitter;
    engine::Ref<engine::VerticalLayoutGroup> _verticalLayoutGroup;
    engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
    bool _isVertical = false;
    bool _isHorizontal = false;
    float _disableMarginX = 0.0f;
    float _disableMarginY = 0.0f;
    bool _hasDisabledGridComponents = false;
    // Runtime only: a copy of the component starts uninitialised.
    engine::Transient<std::vector<engine::Ref<engine::RectTransform>>> _items;
    engine::Transient<kit::Disposable> _scrollSubscription;
    bool _reset = false;
    bool _initialised = false;
};

} // namespace Lumarth::UIFramework
