/*
 * Turns touch and mouse state into UI pointer events once a frame. For each pointer, Process ray
 * casts the position, then derives presses, releases, enter and exit, drags and holds from the hit
 * and from the state kept in _pointers. Cast has to come first, because ProcessPress takes its
 * targets from pointerCurrentRaycast, and the drag and hold steps rely on what ProcessPress
 * stored. Lifts, cancelled touches, lost fingers and switching the system off all end through
 * Release, which fixes the order of the closing events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Transform.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Two presses of one element this close together count as a double click.
constexpr double DoubleClickSeconds = 0.3;

// Sort order for hits, topmost first. Each key counts only when the ones before it tie: a hit with
// sortingOrder 5 and depth 0 beats one with sortingOrder 0 and depth 9. A hit without a module
// ranks at INT_MIN. Full ties compare false both ways, as a sort predicate must.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    const int pa = a.module ? a.module->sortOrderPriority() : INT_MIN;
    const int pb = b.module ? b.module->sortOrderPriority() : INT_MIN;
    if (pa != pb) {
        return pa > pb;
    }
    if (a.sortingLayer != b.sortingLayer) {
        return a.sortingLayer > b.sortingLayer;
    }
    if (a.sortingOrder != b.sortingOrder) {
        return a.sortingOrder > b.sortingOrder;
    }
    if (a.depth != b.depth) {
        return a.depth > b.depth;
    }
    return a.distance < b.distance;
}

// Nearest ancestor shared by both objects, where each object counts as its own ancestor: for a
// button and a label inside it, the result is the button. Null when either is null or they share
// no ancestor, which makes HandleEnterExit walk all the way to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) {
        return nullptr;
    }
    for (Transform* ta = a->transform(); ta; ta = ta->parent()) {
        for (Transform* tb = b->transform(); tb; tb = tb->parent()) {
            if (ta == tb) {
                return ta->gameObject();
            }
        }
    }
    return nullptr;
}

} // namespace

EventSystem::EventSystem(kit::MainLoop& loop) : _loop(loop) {
    _hook = loop.AddHook(kit::Phase::Update, HookOrder, [this] { Process(); });
}

EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Service<EventSystem>() : nullptr;
}

// Unscaled, so slowing or pausing game time does not stretch the hold or the double-click window.
double EventSystem::Now() const { return _loop.GetTime().unscaledTime; }

void EventSystem::RegisterRaycaster(BaseRaycaster* raycaster) {
    for (const auto& r : _raycasters) {
        // A second registration is ignored; otherwise RaycastAll would list that caster's hits
        // twice.
        if (r.Get() == raycaster) {
            return;
        }
    }
    _raycasters.emplace_back(raycaster);
}

void EventSystem::UnregisterRaycaster(BaseRaycaster* raycaster) {
    // Also sweeps out references whose caster no longer exists.
    std::erase_if(_raycasters, [raycaster](const Ref<BaseRaycaster>& r) { return !r || r.Get() == raycaster; });
}

// Builds a separate list, so RaycastAll does not walk _raycasters itself while casters run.
std::vector<BaseRaycaster*> EventSystem::raycasters() const {
    std::vector<BaseRaycaster*> out;
    for (const auto& r : _raycasters) {
        if (r) {
            out.push_back(r.Get());
        }
    }
    return out;
}

void EventSystem::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // During Process, handlers run with references into _pointers, so clearing the map here would
    // leave those dangling. Process sees _enabled is off once its loops are done and releases the
    // pointers then.
    if (!enabled && !_processing) {
        for (auto& [id, data] : _pointers) {
            Release(data, false);
        }
        _pointers.clear();
    }
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    auto* ui = _loop.FindService<UiSystem>();
    if (!ui) {
        return;
    }
    // Process has already updated the canvases by the time it casts; a call from elsewhere has to
    // bring them up to date itself.
    if (!_processing) {
        ui->UpdateCanvases();
    }
    for (BaseRaycaster* raycaster : raycasters()) {
        if (raycaster->isActiveAndEnabled()) {
            raycaster->Raycast(eventData, results);
        }
    }
    // Stable, so hits that tie on every key keep the order in which the casters added them.
    std::stable_sort(results.begin(), results.end(), Above);
    for (size_t i = 0; i < results.size(); ++i) {
        results[i].index = static_cast<int>(i);
    }
}

RaycastResult EventSystem::RaycastTopmost(Vector2 screenPosition) {
    // A throwaway pointer, so the query leaves the state of the real pointers alone.
    PointerEventData data;
    data.position = screenPosition;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results.empty() ? RaycastResult() : results.front();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Process moves a finger to _lifted on the frame it ends, so both maps have to be searched.
    for (const auto* pointers : {&_pointers, &_lifted}) {
        auto it = pointers->find(pointerId);
        if (it != pointers->end() && it->second.pointerCurrentRaycast.isValid()) {
            return true;
        }
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject() const {
    if (!_touchesThisFrame) {
        return IsPointerOverGameObject(MousePointerId);
    }
    for (const auto* pointers : {&_pointers, &_lifted}) {
        for (const auto& [id, data] : *pointers) {
            // The mouse's entry stays in _pointers while fingers are down and may still hold an
            // older hit, so it must not count here.
            if (id != MousePointerId && data.pointerCurrentRaycast.isValid()) {
                return true;
            }
        }
    }
    return false;
}

// The result points into _pointers, so it must not be kept: the entry is erased when its finger
// lifts or the system is switched off.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

// Finds or creates the pointer's state and moves it to the new position. From (100, 100) to (106,
// 100) the delta is (6, 0). A new pointer or a fresh press gets a zero delta, so a jump to the
// press position is not taken for movement. The reference survives changes to other entries, since
// a std::map keeps its nodes in place.
PointerEventData& EventSystem::PointerFor(int pointerId, Vector2 position, bool pressed) {
    auto [it, created] = _pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    if (created) {
        data.pointerId = pointerId;
        data.position = position;
    }
    data.delta = pressed ? Vector2(0.0f) : position - data.position;
    data.position = position;
    data.button = InputButton::Left;
    data.used = false;
    return data;
}

void EventSystem::Cast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // A miss stores an empty result, so last frame's hit does not linger.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult() : results.front();
}

void EventSystem::Process() {
    // _processing stops a handler that calls Process from starting a second pass inside the first.
    if (!_enabled || _processing) {
        return;
    }
    const int64_t frame = _loop.GetTime().frameCount;
    // The loop's hook and a direct call may both come in one frame; whichever is first does the
    // work. While switched off, the frame is not marked as handled.
    if (frame == _processedFrame) {
        return;
    }
    _processedFrame = frame;
    _processing = true;
    // Handlers may destroy what the pointers hold (a close button its
    // popup); memory stays until this frame's events are all delivered.
    std::optional<ObjectStore::CallbackScope> scope;
    // The loop need not be an Engine; without one there is no object store to hold a scope on.
    if (auto* engine = dynamic_cast<Engine*>(&_loop)) {
        scope.emplace(engine->Objects());
    }
    _lifted.clear();
    if (auto* ui = _loop.FindService<UiSystem>()) {
        ui->UpdateCanvases();
    }
    auto& input = _loop.Service<InputDevice>();
    const std::vector<Touch> touches = input.Touches();
    _touchesThisFrame = !touches.empty();

    std::vector<int> seen;
    for (const Touch& touch : touches) {
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        seen.push_back(touch.fingerId);
        PointerEventData& data = PointerFor(touch.fingerId, touch.position, pressed);
        Cast(data);
        if (touch.phase == TouchPhase::Canceled) {
            // The system took the finger away (a call, a gesture): the press
            // ends, but nothing the player did not finish is clicked.
            if (data.down) {
                Release(data, false);
            }
        } else {
            ProcessPress(data, pressed, released);
        }
        if (released) {
            // The copy keeps the finger's last hit for IsPointerOverGameObject.
            _lifted[touch.fingerId] = data;
            _pointers.erase(touch.fingerId);
            // The entry behind data was just erased, so nothing below may touch it.
            continue;
        }
        if (data.down) {
            HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
        }
        ProcessDrag(data);
        ProcessHold(data);
    }
    // A finger the device stopped reporting without lifting it is let go
    // without a click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        // The mouse never appears in seen, so without this exception a held button would be
        // released every frame.
        if (it->first != MousePointerId && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            Release(it->second, false);
            it = _pointers.erase(it);
        } else {
            ++it;
        }
    }
    if (touches.empty()) {
        const glm::vec3 mouse = input.MousePosition();
        const bool pressed = input.GetMouseButtonDown(0);
        const bool released = input.GetMouseButtonUp(0);
        PointerEventData& data = PointerFor(MousePointerId, Vector2(mouse.x, mouse.y), pressed);
        // A hovering mouse is not cast: on the device it only follows the
        // last finger, and must not count as a pointer over the UI.
        if (pressed || data.down) {
            Cast(data);
        } else {
            data.pointerCurrentRaycast = RaycastResult();
        }
        ProcessPress(data, pressed, released);
        if (data.down) {
            HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
            ProcessDrag(data);
            ProcessHold(data);
        }
    }
    _processing = false;
    // Completes a SetEnabled(false) made by a handler during this pass.
    if (!_enabled) {
        for (auto& [id, data] : _pointers) {
            Release(data, false);
        }
        _pointers.clear();
    }
}

// Handles the press first and the release second, so a button that goes down and up within one
// frame still gives down, up and click.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.down = true;
        data.eligibleForClick = true;
        data.delta = Vector2(0.0f);
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.pressTime = Now();
        data.holdSent = false;
        HandleEnterExit(data, current);

        GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
        // An object that handles clicks but not downs still has to be remembered, or Release would
        // have nothing to match.
        if (!pressedObject) {
            pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        }
        const double now = Now();
        if (pressedObject && pressedObject == data.lastPress.Get() && now - data.clickTime < DoubleClickSeconds) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = pressedObject;
        data.lastPress = pressedObject;
        // The object actually hit, which may be a child of pointerPress; a hold bubbles up from
        // here.
        data.rawPointerPress = current;

        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        if (data.pointerDrag) {
            // useDragThreshold was set to true above, so a handler that clears it here lets the
            // drag begin on the first movement.
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    // A release whose press was not seen, for instance because the system was off, sends nothing.
    if (released && data.down) {
        Release(data, true);
    }
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then exits. The press
// and drag fields are cleared only after the handlers that may read them have run.
void EventSystem::Release(PointerEventData& data, bool allowClick) {
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    data.down = false;
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    // Looked up from what is under the pointer now, so pressing a button's label and releasing on
    // its icon still clicks the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (allowClick && data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerClickHandler::OnPointerClick);
    } else if (allowClick && data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    HandleEnterExit(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.down || !data.pointerDrag || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 0) gives 36
        // against 100 and waits, while (0, 20) gives 400 and starts the drag.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) {
        return;
    }
    // A drag that someone else handles ends the press: no click follows.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Checked again, because the handlers called above may have destroyed the drag's target.
    if (data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

void EventSystem::ProcessHold(PointerEventData& data) {
    if (!data.down || data.holdSent || data.dragging || !data.rawPointerPress) {
        return;
    }
    // The small allowance keeps rounding from delaying a hold that falls exactly on holdTime by a
    // frame.
    if (Now() - data.pressTime + 1e-9 < static_cast<double>(holdTime)) {
        return;
    }
    // Stays set until the next press, which limits the hold to one per press.
    data.holdSent = true;
    ExecuteEvents::ExecuteHierarchy(data.rawPointerPress.Get(), data, &IPointerHoldHandler::OnPointerHold);
}

// Moves the hover from the old object's chain of parents to the new one's. Only the parts they
// don't share are told: going from one button to its sibling sends exit and enter to the buttons,
// and nothing to their common panel.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    if (!newEnter || !oldEnter) {
        // Iterates over a copy, since exit handlers run while data.hovered could change.
        auto hovered = data.hovered;
        for (auto& ref : hovered) {
            ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) {
        return;
    }
    GameObject* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
            ExecuteEvents::Execute(t->gameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [t](const Ref<GameObject>& g) { return g.Get() == t->gameObject(); });
        }
    }
    data.pointerEnter = newEnter;
    // With no old object, common is null and every parent up to the root is entered.
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->gameObject());
    }
}

} // namespace engine
