/*
 * Turns a scroll view into a pager of equally sized panels that settles on one panel after each
 * drag. Initialize lays the children out and records them; the paging methods work on that record,
 * so it must run again after panels are added or removed. The pointer handlers only set flags and
 * note the release, while Update acts on them: it selects a target once a drag is over, eases the
 * content towards it and wraps the panels of an endless strip. GoToPanel is the single place where
 * a target is accepted, for buttons and drags alike.
 */
#include "game/core/ui/scroll/UIScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/util/GameLog.h"

namespace Lumarth::UIFramework {
namespace {

using engine::Vector2;

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

std::string IndexRangeError(int count) {
    return "Index must be an integer from 0 to " + std::to_string(count) + ".";
}

} // namespace

void UIScrollSnap::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
    if (!_scrollRect) {
        Game::Core::GameLog::LogError(Tag, "No ScrollRect component found on " + gameObject()->name());
        return;
    }
    // A view that scrolls both ways is treated as horizontal. The axis is read once here, so
    // changing the scroll view's direction later has no effect on paging.
    _movementAxis = _scrollRect->horizontal ? MovementAxis::Horizontal : MovementAxis::Vertical;
}

int UIScrollSnap::NumberOfPanels() const {
    engine::RectTransform* content = Content();
    return content ? content->childCount() : 0;
}

engine::RectTransform* UIScrollSnap::Content() const {
    engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->content.Get() : nullptr;
}

engine::RectTransform* UIScrollSnap::Viewport() const {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        return nullptr;
    }
    if (engine::RectTransform* viewport = scroll->viewport.Get()) {
        return viewport;
    }
    return scroll->rectTransform();
}

float UIScrollSnap::FrameTime() const {
    return useUnscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

// Null stands for an index outside the laid-out panels, a child without a RectTransform and a
// panel destroyed since; callers handle these alike.
engine::RectTransform* UIScrollSnap::PanelRect(int index) const {
    if (index < 0 || index >= static_cast<int>(_panelsRT.size())) {
        return nullptr;
    }
    return _panelsRT[static_cast<size_t>(index)].Get();
}

Vector2 UIScrollSnap::DisplacementFromCenter(int index) const {
    engine::RectTransform* panel = PanelRect(index);
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    if (!panel || !content || !viewport) {
        // Comparisons with NaN are false, so a missing panel is not picked as the nearest and is
        // not wrapped.
        return Vector2(std::numeric_limits<float>::quiet_NaN());
    }
    const Vector2 view = viewport->rect().size();
    const Vector2 anchor = content->anchorMin();
    // Gives the offset of the panel's centre from the view's centre, relying on the anchors and
    // pivots set by Initialize. In a horizontal view 600 wide, a panel at 900 with the content at
    // -600 gives 900 - 600 - 300 = 0: it is centred.
    return panel->anchoredPosition() + content->anchoredPosition() -
           Vector2(view.x * (0.5f - anchor.x), view.y * (0.5f - anchor.y));
}

void UIScrollSnap::Initialize(int startingIndex) {
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    if (!content || !viewport) {
        Game::Core::GameLog::LogError(Tag, "The scroll view has no content to lay out");
        return;
    }
    const int count = content->childCount();
    // With no children the starting index is merely remembered: nothing is laid out and the
    // buttons are not connected.
    if (count == 0) {
        _startingPanel = startingIndex;
        return;
    }
    // Refused before anything moves: a starting panel that is not there
    // would leave the strip centred on nothing.
    if (startingIndex < 0 || startingIndex >= count) {
        Game::Core::GameLog::LogError(Tag, IndexRangeError(count - 1));
        return;
    }
    _startingPanel = startingIndex;

    const bool horizontal = _movementAxis == MovementAxis::Horizontal;
    const float width = contentItemSize.x;
    const float height = contentItemSize.y;
    // Positions count from the left edge or, on a vertical strip, from the bottom edge, so panel 0
    // of a vertical strip is the lowest.
    const Vector2 anchor = horizontal ? Vector2(0.0f, 0.5f) : Vector2(0.5f, 0.0f);
    _panels.clear();
    _panelsRT.clear();
    _panels.reserve(static_cast<size_t>(count));
    _panelsRT.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        engine::Transform* child = content->GetChild(i);
        engine::RectTransform* rect = engine::RectTransform::Of(child);
        // Both arrays get an entry for each child, even one without a rectangle, so that an index
        // means the same child in both and in the content.
        _panels.emplace_back(child->gameObject());
        _panelsRT.emplace_back(rect);
        if (!rect) {
            continue;
        }
        rect->SetAnchors(anchor, anchor);
        // With a centred pivot the anchored position is the panel's centre, which the snapping
        // arithmetic expects. Panels 600 wide lie at 300, 900 and 1500.
        rect->SetPivot(Vector2(0.5f));
        rect->SetSizeDelta(contentItemSize);
        const float f = static_cast<float>(i);
        rect->SetAnchoredPosition(horizontal ? Vector2(f * width + width / 2.0f, 0.0f)
                                             : Vector2(0.0f, f * height + height / 2.0f));
    }
    content->SetAnchors(anchor, anchor);
    content->SetPivot(anchor);
    const float n = static_cast<float>(count);
    content->SetSizeDelta(horizontal ? Vector2(n * width, height) : Vector2(width, n * height));

    if (infinitelyScroll) {
        // An endless strip moves past the ends of its content, so the scroll view must not pull it
        // back.
        _scrollRect->movementType = engine::ScrollRect::MovementType::Unrestricted;
        _contentLength = horizontal ? content->rect().width : content->rect().height;
        // Forced, because the check for movement would otherwise skip the wrap on a strip at rest.
        OnInfiniteScrolling(true);
    }

    const Vector2 view = viewport->rect().size();
    if (engine::RectTransform* start = PanelRect(startingIndex)) {
        // Read after the wrap, which may have moved the starting panel. In a view 600 wide, a
        // panel at 900 puts the content at 300 - 900 = -600.
        const Vector2 p = start->anchoredPosition();
        content->SetAnchoredPosition(horizontal ? Vector2(view.x / 2.0f - p.x, -p.y)
                                                : Vector2(-p.x, view.y / 2.0f - p.y));
    }
    // Keeps the jump to the starting panel from being measured as velocity in the next Update.
    _previousContentAnchoredPosition = content->anchoredPosition();

    _targetPanel = _nearestPanel = _currentPanel = startingIndex;

    // The listener holds a reference, not the pager: a button that outlives
    // the pager then does nothing.
    const engine::Ref<UIScrollSnap> self(this);
    if (engine::Button* previous = previousButton.Get()) {
        // Cleared first, so that a second Initialize does not leave two listeners on a button and
        // raise OnPanelSelected twice for one click.
        previous->onClick.RemoveAllListeners();
        previous->onClick.AddListener([self] {
            if (UIScrollSnap* snap = self.Get()) {
                snap->GoToPreviousPanel();
            }
        });
    }
    if (engine::Button* next = nextButton.Get()) {
        next->onClick.RemoveAllListeners();
        next->onClick.AddListener([self] {
            if (UIScrollSnap* snap = self.Get()) {
                snap->GoToNextPanel();
            }
        });
    }
}

void UIScrollSnap::Update() {
    engine::RectTransform* content = Content();
    if (!content || content->childCount() == 0) {
        return;
    }
    // Before the first Initialize there is nothing to select or snap to.
    if (!_panelsRT.empty()) {
        // A finger held down pauses the snap without giving up the target; beginning a drag gives
        // it up. Once the drag ends, the next Update selects anew.
        if (_selected) {
            if (!(_dragging || _pressing)) {
                SnapToTargetPanel();
            }
        } else if (!_dragging) {
            SelectTargetPanel();
        }
        if (infinitelyScroll) {
            OnInfiniteScrolling(false);
        }
    }
    // Measured after the snap has moved the content, so that motion counts too and keeps the wrap
    // running in the following frame.
    const Vector2 position = content->anchoredPosition();
    const float dt = FrameTime();
    // A paused game has frames of no scaled time: no movement is measured
    // rather than a division by zero.
    _velocity = dt > 0.0f ? (position - _previousContentAnchoredPosition) / dt : Vector2(0.0f);
    _previousContentAnchoredPosition = position;
}

void UIScrollSnap::OnInfiniteScrolling(bool forceUpdate) {
    if (!forceUpdate && _velocity == Vector2(0.0f)) {
        return;
    }
    engine::RectTransform* content = Content();
    if (!content) {
        return;
    }
    const bool horizontal = _movementAxis == MovementAxis::Horizontal;
    // Moves a panel by one whole strip once it is more than half a strip from the view's centre.
    // Three panels of 600 make a strip of 1800: a panel at 1200 goes to -600, ready to come in
    // from the other side.
    const float half = (horizontal ? content->rect().width : content->rect().height) / 2.0f;
    for (int i = 0; i < static_cast<int>(_panelsRT.size()); ++i) {
        engine::RectTransform* panel = PanelRect(i);
        if (!panel) {
            continue;
        }
        const Vector2 d = DisplacementFromCenter(i);
        const float along = horizontal ? d.x : d.y;
        Vector2 shift(0.0f);
        if (along > half) {
            shift = horizontal ? Vector2(-_contentLength, 0.0f) : Vector2(0.0f, -_contentLength);
        } else if (along < -half) {
            shift = horizontal ? Vector2(_contentLength, 0.0f) : Vector2(0.0f, _contentLength);
        } else {
            continue;
        }
        panel->SetAnchoredPosition(panel->anchoredPosition() + shift);
    }
}

int UIScrollSnap::GetNearestPanel() const {
    // The previous answer stands if no panel can be measured. On a tie the lower index wins, as
    // only a strictly smaller distance replaces the best.
    int nearest = _nearestPanel;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(_panelsRT.size()); ++i) {
        const float length = Length(DisplacementFromCenter(i));
        if (length < best) {
            best = length;
            nearest = i;
        }
    }
    return nearest;
}

void UIScrollSnap::SelectTargetPanel() {
    _nearestPanel = GetNearestPanel();
    const Vector2 d = DisplacementFromCenter(_nearestPanel);
    // After a release without speed the direction carries no meaning, so the nearest panel is
    // taken whatever the mode.
    if (snapTarget == SnapTarget::Nearest || _releaseSpeed <= 0.0f) {
        GoToPanel(_nearestPanel);
        return;
    }
    bool next = false;
    bool previous = false;
    // Next means onward in the direction of the movement, not a higher index. Released to the left
    // with the nearest panel at -100, that panel has passed the centre and the following one is
    // chosen; at +100 it is still arriving and is itself the target. Released upward, the panel
    // that follows has the lower index, hence previous.
    if (snapTarget == SnapTarget::Next) {
        switch (_releaseDirection) {
        case Direction::Up: previous = d.y > 0.0f; break;
        case Direction::Down: next = d.y < 0.0f; break;
        case Direction::Left: next = d.x < 0.0f; break;
        case Direction::Right: previous = d.x > 0.0f; break;
        }
    } else {
        // The opposite choice: a nearest panel that is still arriving is given up for the one
        // before it in the movement. Released to the left at +100, the strip goes back to the
        // lower index; at -100 it stays with the nearest.
        switch (_releaseDirection) {
        case Direction::Up: next = d.y < 0.0f; break;
        case Direction::Down: previous = d.y > 0.0f; break;
        case Direction::Left: previous = d.x > 0.0f; break;
        case Direction::Right: next = d.x < 0.0f; break;
        }
    }
    if (next) {
        GoToNextPanel();
    } else if (previous) {
        GoToPreviousPanel();
    } else {
        GoToPanel(_nearestPanel);
    }
}

void UIScrollSnap::SnapToTargetPanel() {
    engine::RectTransform* content = Content();
    engine::RectTransform* viewport = Viewport();
    engine::RectTransform* target = PanelRect(_targetPanel);
    if (!content || !viewport || !target) {
        return;
    }
    const Vector2 view = viewport->rect().size();
    const Vector2 centre =
        _movementAxis == MovementAxis::Horizontal ? Vector2(view.x / 2.0f, 0.0f) : Vector2(0.0f, view.y / 2.0f);
    // Worked out anew each frame from the target's current position, so a target that was wrapped
    // is followed to its new place. On an endless strip this lets the step from the last panel to
    // the first go onward instead of back across the strip.
    const Vector2 goal = centre - target->anchoredPosition();
    // Covers a share of the remaining distance: at speed 10 and a frame of 0.02 s the share is
    // 0.2, and a gap of 400 shrinks to 320. The clamp keeps a long frame from overshooting the
    // goal.
    const float t = std::clamp(FrameTime() * snappingSpeed, 0.0f, 1.0f);
    const Vector2 position = content->anchoredPosition();
    content->SetAnchoredPosition(position + (goal - position) * t);

    // OnPanelChanging is raised in each frame on the way, OnPanelChanged once on arrival, since
    // the two indices are equal from then on. In a view 600 wide, arrival means closer than 60.
    // Selecting the current panel again raises neither.
    if (_currentPanel != _targetPanel) {
        // A tenth of the width on a vertical strip too.
        if (Length(DisplacementFromCenter(_targetPanel)) < view.x / 10.0f) {
            _currentPanel = _targetPanel;
            OnPanelChanged.Invoke();
        } else {
            OnPanelChanging.Invoke();
        }
    }
}

void UIScrollSnap::GoToPanel(int panelNumber) {
    const int count = static_cast<int>(_panelsRT.size());
    // Snapping reads the target's rectangle every frame: a target that the
    // laid-out panels do not hold is refused here.
    if (panelNumber < 0 || panelNumber >= count) {
        Game::Core::GameLog::LogError(
            Tag, count == 0 ? std::string("There are no laid-out panels; call Initialize first.") : IndexRangeError(count - 1));
        return;
    }
    _targetPanel = panelNumber;
    // Nothing moves here; the flag makes Update ease the content towards the target frame by
    // frame.
    _selected = true;
    OnPanelSelected.Invoke();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        // Leftover glide would work against the snap. OnBeginDrag turns inertia back on.
        scroll->inertia = false;
    }
}

void UIScrollSnap::GoToPreviousPanel() {
    // Steps from the panel nearest the centre, not from the pending target. Two quick clicks at
    // panel 2 therefore both aim at panel 1 while panel 2 is still the nearest.
    _nearestPanel = GetNearestPanel();
    if (_nearestPanel != 0) {
        GoToPanel(_nearestPanel - 1);
    } else if (infinitelyScroll) {
        GoToPanel(static_cast<int>(_panelsRT.size()) - 1);
    } else {
        GoToPanel(_nearestPanel);
    }
}

void UIScrollSnap::GoToNextPanel() {
    _nearestPanel = GetNearestPanel();
    // Past the last panel an endless strip goes on to panel 0, while a bounded one settles on the
    // last panel again.
    if (_nearestPanel != static_cast<int>(_panelsRT.size()) - 1) {
        GoToPanel(_nearestPanel + 1);
    } else if (infinitelyScroll) {
        GoToPanel(0);
    } else {
        GoToPanel(_nearestPanel);
    }
}

engine::GameObject* UIScrollSnap::Add(const engine::GameObject* panel, int index) {
    engine::RectTransform* content = Content();
    if (!content) {
        Game::Core::GameLog::LogError(Tag, "The scroll view has no content to add to");
        return nullptr;
    }
    const int count = NumberOfPanels();
    // An index equal to the count is allowed and appends: with three panels, 0 to 3 are accepted.
    if (count != 0 && (index < 0 || index > count)) {
        Game::Core::GameLog::LogError(Tag, IndexRangeError(count));
        return nullptr;
    }
    // The panel passed in serves as a template and stays untouched. The copy is a child of the
    // content at once, but paging does not know it until Initialize runs again.
    engine::GameObject* copy = engine::Object::Instantiate(panel, content, false);
    if (copy) {
        copy->transform()->SetSiblingIndex(index);
    }
    return copy;
}

engine::GameObject* UIScrollSnap::AddToFront(const engine::GameObject* panel) { return Add(panel, 0); }

engine::GameObject* UIScrollSnap::AddToBack(const engine::GameObject* panel) { return Add(panel, NumberOfPanels()); }

void UIScrollSnap::Remove(int index) {
    const int count = NumberOfPanels();
    // Tested before the range, so that RemoveFromBack on an empty strip, which passes -1, reports
    // that there are no panels rather than a wrong index.
    if (count == 0) {
        Game::Core::GameLog::LogError(Tag, "There are no panels to remove.");
        return;
    }
    if (index < 0 || index > count - 1) {
        Game::Core::GameLog::LogError(Tag, IndexRangeError(count - 1));
        return;
    }
    // The arrays are rebuilt only by Initialize: after an Add they may be
    // shorter than the content, after a Remove hold a panel already gone.
    if (index >= static_cast<int>(_panels.size()) || !_panels[static_cast<size_t>(index)]) {
        Game::Core::GameLog::LogError(Tag, "Panel " + std::to_string(index) +
                                               " is not laid out; call Initialize after adding or removing panels.");
        return;
    }
    // Destroyed within the call, so the content's child count is right for a RemoveFromBack that
    // follows directly. The array keeps its slot, and a second Remove of the same index is refused
    // until Initialize has run.
    engine::Object::DestroyImmediate(_panels[static_cast<size_t>(index)].Get());
}

void UIScrollSnap::RemoveFromFront() { Remove(0); }

void UIScrollSnap::RemoveFromBack() { Remove(NumberOfPanels() - 1); }

void UIScrollSnap::OnPointerDown(engine::PointerEventData&) { _pressing = true; }

void UIScrollSnap::OnPointerUp(engine::PointerEventData&) { _pressing = false; }

void UIScrollSnap::OnBeginDrag(engine::PointerEventData&) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->inertia = true;
    }
    _dragging = true;
    // Dropping the selection is what makes Update choose a new target when the drag ends.
    _selected = false;
}

void UIScrollSnap::OnDrag(engine::PointerEventData&) {
    if (_dragging) {
        OnPanelSelecting.Invoke();
    }
}

void UIScrollSnap::OnEndDrag(engine::PointerEventData&) {
    // Cleared before the scroll view is looked up, so that a missing one cannot leave the pager
    // stuck in a drag.
    _dragging = false;
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (!scroll) {
        return;
    }
    const Vector2 velocity = scroll->velocity();
    if (_movementAxis == MovementAxis::Vertical) {
        // A velocity of exactly zero falls to Down or Left here; the speed stored below is then
        // zero as well, and SelectTargetPanel disregards the direction.
        _releaseDirection = velocity.y > 0.0f ? Direction::Up : Direction::Down;
    } else {
        _releaseDirection = velocity.x > 0.0f ? Direction::Right : Direction::Left;
    }
    _releaseSpeed = Length(velocity);
}

} // namespace Lumarth::UIFramework
