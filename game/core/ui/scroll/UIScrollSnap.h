#pragma once

#include <string_view>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

namespace Lumarth::UIFramework {

// Turns the scroll view on its object into a pager. Initialize lays the
// content's children out as equal panels in a row (a horizontal view) or a
// column; a flick or drag then settles on a panel with easing, the optional
// step buttons go one panel back or on, and with infinitelyScroll the strip
// wraps around without end.
//
// Events: OnPanelSelecting at every drag step; OnPanelSelected when a target
// panel is chosen; OnPanelChanging every frame of the snap until the target
// is within a tenth of the view's width of the centre, then OnPanelChanged
// once, as CurrentPanel becomes the target.
//
// The panel arrays are built by Initialize only: after Add or Remove the owner
// calls Initialize again. Until then indices that the arrays do not hold are
// refused with a logged error.
class UIScrollSnap final : public engine::MonoBehaviour,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    static constexpr std::string_view Tag = "SimpleScrollSnap";

    enum class MovementAxis { Horizontal = 0, Vertical = 1 };
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
    enum class SnapTarget { Nearest = 0, Previous = 1, Next = 2 };

    // The size every panel is given.
    engine::Vector2 contentItemSize{400.0f, 250.0f};
    bool infinitelyScroll = false;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    // Where a flick settles.
    SnapTarget snapTarget = SnapTarget::Next;
    // Per second: each frame the content covers frame time × this of the
    // distance left (all of it at most).
    float snappingSpeed = 10.0f;
    // Snap and measure without the game's time scale (a pager on a pause menu).
    bool useUnscaledTime = false;

    engine::UIEvent<> OnPanelChanged;
    engine::UIEvent<> OnPanelSelecting;
    engine::UIEvent<> OnPanelSelected;
    engine::UIEvent<> OnPanelChanging;

    // Lays the panels out and centres panel `startingIndex`, which must be
    // one of them (anything else is refused, and nothing changes).
    void Initialize(int startingIndex);

    void GoToPanel(int panelNumber);
    // From the panel nearest the centre; at either end it wraps with
    // infinitelyScroll and stays put without.
    void GoToPreviousPanel();
    void GoToNextPanel();

    // Places a copy of the template `panel` under the content at child
    // position `index` (0 to NumberOfPanels) and returns it; null when refused.
    engine::GameObject* Add(const engine::GameObject* panel, int index);
    engine::GameObject* AddToFront(const engine::GameObject* panel);
    engine::GameObject* AddToBack(const engine::GameObject* panel);
    // Destroys panel `index` of the laid-out panels at once.
    void Remove(int index);
    void RemoveFromFront();
    void RemoveFromBack();

    int CurrentPanel() const { return _currentPanel; }
    void SetCurrentPanel(int panel) { _currentPanel = panel; }
    int TargetPanel() const { return _targetPanel; }
    int NearestPanel() const { return _nearestPanel; }
    // The panels as Initialize laid them out.
    const std::vector<engine::Ref<engine::GameObject>>& Panels() const { return _panels; }
    // The content's children now.
    int NumberOfPanels() const;
    engine::RectTransform* Content() const;
    // The scroll view's viewport, or the scroll view itself when it has none.
    engine::RectTransform* Viewport() const;
    MovementAxis Axis() const { return _movementAxis; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float FrameTime() const;
    // The panel's offset from the centre of the view; not a number for a
    // panel that is gone.
    engine::Vector2 DisplacementFromCenter(int index) const;
    engine::RectTransform* PanelRect(int index) const;
    int GetNearestPanel() const;
    void SelectTargetPanel();
    void SnapToTargetPanel();
    void OnInfiniteScrolling(bool forceUpdate);

    engine::Ref<engine::ScrollRect> _scrollRect;
    int _startingPanel = 0;
    MovementAxis _movementAxis = MovementAxis::Horizontal;
    bool _dragging = false;
    bool _pressing = false;
    bool _selected = true;
    float _releaseSpeed = 0.0f;
    Direction _releaseDirection = Direction::Left;
    float _contentLength = 0.0f;
    engine::Vector2 _previousContentAnchoredPosition{0.0f};
    engine::Vector2 _velocity{0.0f};
    int _currentPanel = 0;
    int _targetPanel = 0;
    int _nearestPanel = 0;
    std::vector<engine::Ref<engine::GameObject>> _panels;
    std::vector<engine::Ref<engine::RectTransform>> _panelsRT;
};

} // namespace Lumarth::UIFramework
