/*
 * Moves a handle along an arc of tick positions as the field of view changes. Enabling takes the
 * tick positions from the indicator view and starts the follower, whose callback turns the field
 * of view into a share from 0 to 1; Place then turns that share into an angle and a point between
 * two ticks. Disabling stops the follower.
 */
#include "game/battle/hud/zoom/CircularIndicatorHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/hud/zoom/CircularIndicatorHandler.h"

namespace Game::Core::UI {

void CircularIndicatorHandle::OnEnable() {
    // A view set by Create is kept; otherwise it is looked up on the same object.
    if (!_view) {
        _view = GetComponent<CircularIndicatorHandler>();
    }
    if (CircularIndicatorHandler* view = _view.Get()) {
        _state->leftPositions = view->GetLeftIndicatorPositions();
        _state->rightPositions = view->GetRightIndicatorPositions();
    }
    _state->follower.Start(*this, "CircularIndicatorHandle", ZoomPanelFollower::Wait::UntilItExists,
                           [this](float fov) { OnFieldOfView(fov); });
}

void CircularIndicatorHandle::OnFieldOfView(float fov) {
    const float minFov = _state->follower.MinFov();
    const float maxFov = _state->follower.MaxFov();
    // A range of 10 to 50 and a field of view of 20 give 10 / 40 = 0.25. Equal limits would divide
    // by zero, so they give 0.
    const float t = minFov == maxFov ? 0.0f : std::clamp((fov - minFov) / (maxFov - minFov), 0.0f, 1.0f);
    SetLeftHandlePos(t);
}

void CircularIndicatorHandle::OnDisable() {
    _state->follower.Stop();
}

void CircularIndicatorHandle::SetLeftHandlePos(float t) {
    if (_hasLeftHandle) {
        Place(_leftHandle.Get(), _state->leftPositions, t);
    }
}

void CircularIndicatorHandle::SetRightHandlePos(float t) {
    if (_hasRightHandle) {
        Place(_rightHandle.Get(), _state->rightPositions, t);
    }
}

void CircularIndicatorHandle::Place(engine::RectTransform* handle, const std::vector<engine::Vector2>& positions,
                                    float t) {
    if (!handle || positions.empty()) {
        return;
    }
    // Outside 0..1 the handle stays at the nearer end: the ticks' index would
    // run off the arc, and the turn already stops there.
    t = std::clamp(t, 0.0f, 1.0f);
    // The angle runs backwards: 0 gives MaxAngle and 1 gives MinAngle.
    handle->SetEulerAngles(engine::Vector3(0.0f, 0.0f, engine::Mathf::Lerp(MaxAngle, MinAngle, t)));
    const size_t n = positions.size();
    // A single tick: the handle sits on it, with no span to divide by.
    if (n == 1) {
        handle->SetAnchoredPosition(positions.front());
        return;
    }
    const float span = static_cast<float>(n - 1);
    // With 5 ticks and t = 0.6 the span is 4, k is floor(2.4) = 2 and the share is (0.6 - 0.5) * 4
    // = 0.4, so the handle stands 40% of the way from tick 2 to tick 3. At t = 1, k is already the
    // last tick, and next is held there too so that it stays inside the list.
    const size_t k = std::min(static_cast<size_t>(std::floor(span * t)), n - 1);
    const size_t next = std::min(k + 1, n - 1);
    const float share = std::clamp((t - static_cast<float>(k) / span) * span, 0.0f, 1.0f);
    handle->SetAnchoredPosition(positions[k] + (positions[next] - positions[k]) * share);
}

// Adds the component to the view's own object and makes its left handle as a child of the view.
CircularIndicatorHandle* CircularIndicatorHandle::Create(CircularIndicatorHandler& view) {
    engine::GameObject* object = view.gameObject();
    // Switched off while it is set up, so it wakes with its handle.
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    auto* handle = object->AddComponent<CircularIndicatorHandle>();
    engine::RectTransform* left = engine::UiFactory::CreateRect("_leftHandle", view.transform());
    HudViews::Place(left, engine::Vector2(0.0f), engine::Vector2(40.0f, 12.0f));
    handle->_hasLeftHandle = true;
    handle->_leftHandle = left;
    handle->_view = &view;
    // Comes after the fields are set, because OnEnable reads _view. A view that was inactive stays
    // so, and following begins when it is switched on.
    object->SetActive(wasActive);
    return handle;
}

} // namespace Game::Core::UI
