/*
 * Turns a slash-separated path into a scene object, checks in a fixed order that a finger could
 * act on it, and queues touches on the input device. Path overloads search through Lookup, which
 * also remembers how deep the best attempt got, so that a failed search can say where it stopped.
 * Tap and Press touch the centre that the object overload of Check works out. Press records its
 * finger in the per-engine HeldFingers service; Release looks there for the finger to lift, and
 * FreeFinger looks there so that new touches do not take a held id. A refusal comes back as a
 * status with a readable reason.
 */
#include "engine/ui/UiAutomation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/InputDevice.h"
#include "engine/device/ScreenService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HierarchyPath.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "kit/core/MainLoop.h"

namespace engine {
namespace {

// Strips trailing "(Clone)" suffixes with the spaces before them, then one pair of brackets: "Shop
// (Clone)(Clone)" gives "Shop" and "[UIFrame](Clone)" gives "UIFrame". Because the suffix goes
// first, "[A(Clone)]" ends as "A(Clone)". The result is a view into the argument's characters and
// must not outlive them.
std::string_view Loose(std::string_view name) {
    constexpr std::string_view clone = "(Clone)";
    while (name.size() >= clone.size() && name.substr(name.size() - clone.size()) == clone) {
        name.remove_suffix(clone.size());
        while (!name.empty() && name.back() == ' ') {
            name.remove_suffix(1);
        }
    }
    // The length test also covers a name the loop has emptied, such as "(Clone)" alone, for which
    // front() and back() would be undefined.
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') {
        name = name.substr(1, name.size() - 2);
    }
    return name;
}

// Exact names first; loose ones only when no exact one exists.
std::vector<GameObject*> MatchChildren(const GameObject* parent, std::string_view segment) {
    // Both lists are filled in one pass, and the choice is made per parent. With siblings "Shop"
    // and "Shop(Clone)", the segment "Shop" yields just the first. The segment is loosened too, so
    // "Shop(Clone)" can find a plain "Shop".
    std::vector<GameObject*> exact;
    std::vector<GameObject*> loose;
    for (Transform* child : parent->transform()->children()) {
        GameObject* go = child->gameObject();
        // A destroyed child that is still listed must not count as the exact match that hides the
        // loose ones.
        if (go->IsDestroyed()) {
            continue;
        }
        if (go->name() == segment) {
            exact.push_back(go);
        } else if (Loose(go->name()) == Loose(segment)) {
            loose.push_back(go);
        }
    }
    return exact.empty() ? loose : exact;
}

// Appends depth first, parent before child, which sets the order in which matches are later tried.
// A destroyed object drops its whole subtree, while inactive objects stay in, so that they can be
// reported as switched off.
void CollectAll(GameObject* go, std::vector<GameObject*>& out) {
    if (go->IsDestroyed()) {
        return;
    }
    out.push_back(go);
    for (Transform* child : go->transform()->children()) {
        CollectAll(child->gameObject(), out);
    }
}

// Without a current engine the list is empty, and a lookup then ends as "not found".
std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> all;
    Engine* engine = Engine::Current();
    if (!engine) {
        return all;
    }
    for (const Scene& scene : engine->Scenes().LoadedScenes(true)) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            CollectAll(root, all);
        }
    }
    return all;
}

// `at` must already match parts[index], and `parts` must not be empty. With parts A/B/C, arriving
// at B means index 1; 1 + 1 is not 3, so B's children are compared with C. All matching branches
// are followed, so `found` may hold several objects with the same path.
void Walk(GameObject* at, const std::vector<std::string_view>& parts, size_t index, std::vector<GameObject*>& found,
          GameObject*& deepest, size_t& deepestIndex) {
    // The strict comparison keeps the first object reached at the greatest depth. The null test
    // lets the very first start in, since its index 0 is not greater than the initial 0.
    if (index > deepestIndex || !deepest) {
        deepest = at;
        deepestIndex = index;
    }
    if (index + 1 == parts.size()) {
        found.push_back(at);
        return;
    }
    for (GameObject* child : MatchChildren(at, parts[index + 1])) {
        Walk(child, parts, index + 1, found, deepest, deepestIndex);
    }
}

// If `found` is empty and `deepest` is set, parts[deepestIndex + 1] is the name that had no match
// below `deepest`.
struct Search {
    std::vector<GameObject*> found;
    GameObject* deepest = nullptr;
    size_t deepestIndex = 0;
};

// The first part may name an object at any level, so all objects are candidates for it; each later
// part must match a direct child of the one before.
Search Lookup(std::string_view path) {
    Search search;
    const auto parts = SplitHierarchyPath(path, EmptyNames::Skip);
    if (parts.empty()) {
        return search;
    }
    const auto all = AllObjects();
    std::vector<GameObject*> starts;
    for (GameObject* go : all) {
        if (go->name() == parts.front()) {
            starts.push_back(go);
        }
    }
    // Loose names are tried only when no object bears the first name exactly. If an exact start
    // exists but its children do not match, no second, loose attempt follows.
    if (starts.empty()) {
        for (GameObject* go : all) {
            if (Loose(go->name()) == Loose(parts.front())) {
                starts.push_back(go);
            }
        }
    }
    for (GameObject* start : starts) {
        Walk(start, parts, 0, search.found, search.deepest, search.deepestIndex);
    }
    return search;
}

// The position keeps its default of zero, so callers must look at the status before they use it.
UiTapResult Fail(UiTapStatus status, GameObject* target, std::string reason) {
    UiTapResult result;
    result.status = status;
    result.target = target;
    result.reason = std::move(reason);
    return result;
}

std::string Quote(const GameObject* go) {
    // Appended rather than "'" + path: g++ 12 warns falsely about the latter at -O3.
    std::string quoted(1, '\'');
    quoted += UiAutomation::PathOf(go);
    quoted += '\'';
    return quoted;
}

// Climbs from `go` to the root, so an object counts as inside its own subtree. A null `go` gives
// false.
bool InSubtree(const GameObject* go, const GameObject* root) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == root) {
            return true;
        }
    }
    return false;
}

// The click and down handlers may sit on different ancestors, so they are looked up separately.
// With a click handler on Row and a down handler on the List around it, Row lies in List's subtree
// and is returned. Null means that neither exists.
GameObject* PressHandler(GameObject* from) {
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(from);
    GameObject* down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(from);
    if (!click) {
        return down;
    }
    if (!down) {
        return click;
    }
    // The nearer of the two takes the press.
    return InSubtree(click, down) ? click : down;
}

// Rounds to one decimal, and %g then drops trailing zeros: 540.04 prints as 540 and 12.25 as 12.3.
std::string Point(Vector2 p) {
    char text[48];
    std::snprintf(text, sizeof text, "(%g, %g)", std::round(p.x * 10.0f) / 10.0f, std::round(p.y * 10.0f) / 10.0f);
    return text;
}

// The fingers Press keeps down, per engine, so that Release finds its finger
// and a tap never borrows one of them.
class HeldFingers final : public kit::LoopService {
public:
    explicit HeldFingers(kit::MainLoop&) {}

    // An entry lasts from a successful PressAt until ReleaseWhere erases it. The element may be
    // destroyed in between; the finger id stays reserved all the same.
    struct Hold {
        Ref<GameObject> element;
        // Where it was pressed: the element's own path, and the one Press
        // was given, so a destroyed element is still released by either.
        std::string path;
        // Empty when Press was given an object instead of a path.
        std::string pressedAt;
        int finger = 0;
    };
    std::vector<Hold> holds;
};

// A finger neither on the screen nor held by Press (its touch may land only
// on the next frame).
int FreeFinger(InputDevice& input, const HeldFingers& held) {
    // Returns the lowest id from 0 up that is in neither list: with touches 0 and 2 and a hold on
    // 1, the answer is 3.
    const std::vector<Touch> touches = input.Touches();
    int finger = 0;
    auto taken = [&](int id) {
        return std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; }) ||
               std::any_of(held.holds.begin(), held.holds.end(),
                           [id](const HeldFingers::Hold& h) { return h.finger == id; });
    };
    while (taken(finger)) {
        ++finger;
    }
    return finger;
}

// Check must come first, because it rejects a null or destroyed element before element->engine()
// is used.
UiTapResult PressAt(GameObject* element, std::string pressedAt) {
    UiTapResult result = UiAutomation::Check(element);
    if (!result.ok()) {
        return result;
    }
    auto& held = element->engine().Service<HeldFingers>();
    // Duplicates are refused before any input is sent, so a second Press leaves the first finger
    // as it was.
    for (const HeldFingers::Hold& hold : held.holds) {
        if (hold.element.Get() == element) {
            return Fail(UiTapStatus::AlreadyHeld, element, Quote(element) + " is held already");
        }
    }
    auto& input = element->engine().Service<InputDevice>();
    const int finger = FreeFinger(input, held);
    input.TouchDown(finger, result.position);
    // The path is worked out now because it cannot be once the element is gone.
    held.holds.push_back({Ref<GameObject>(element), UiAutomation::PathOf(element), std::move(pressedAt), finger});
    // Check worded its success as a tap, so the reason is replaced.
    result.reason = "press " + Quote(element) + " at " + Point(result.position);
    return result;
}

// Lifts the first hold that `matches` accepts and forgets it, so repeating the release ends as
// NotHeld. A missing engine or service leads to the same answer.
UiTapResult ReleaseWhere(Engine* engine, const std::function<bool(const HeldFingers::Hold&)>& matches,
                         const std::string& what) {
    auto* held = engine ? engine->FindService<HeldFingers>() : nullptr;
    if (held) {
        for (auto it = held->holds.begin(); it != held->holds.end(); ++it) {
            if (!matches(*it)) {
                continue;
            }
            engine->Service<InputDevice>().TouchUp(it->finger);
            UiTapResult result;
            result.status = UiTapStatus::Ok;
            // Null if the element was destroyed while held; the status is Ok even so.
            result.target = it->element.Get();
            result.reason = "release '" + it->path + "'";
            // Erasing invalidates `it`, so the path is read before this and the loop is left right
            // after.
            held->holds.erase(it);
            return result;
        }
    }
    return Fail(UiTapStatus::NotHeld, nullptr, "no finger of Press holds " + what);
}

} // namespace

// Collects names from the object up to its root and joins them in reverse. Names are kept as they
// are, suffixes and brackets included, and siblings with equal names give equal paths.
std::string UiAutomation::PathOf(const GameObject* object) {
    if (!object) {
        return "";
    }
    std::vector<const GameObject*> chain;
    for (const Transform* t = object->transform(); t; t = t->parent()) {
        chain.push_back(t->gameObject());
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path += '/';
        }
        path += (*it)->name();
    }
    return path;
}

// The first active match in lookup order wins. An inactive one is a fallback, so `includeInactive`
// does not displace an active match.
GameObject* UiAutomation::Find(std::string_view path, bool includeInactive) {
    const Search search = Lookup(path);
    for (GameObject* go : search.found) {
        if (go->activeInHierarchy()) {
            return go;
        }
    }
    return includeInactive && !search.found.empty() ? search.found.front() : nullptr;
}

UiTapResult UiAutomation::Check(std::string_view path) {
    const Search search = Lookup(path);
    if (search.found.empty()) {
        // Not even the first part matched. An empty path has no parts, so the path text itself is
        // quoted.
        if (!search.deepest) {
            const auto parts = SplitHierarchyPath(path, EmptyNames::Skip);
            return Fail(UiTapStatus::NotFound, nullptr,
                        "nothing is named '" + std::string(parts.empty() ? path : parts.front()) + "'");
        }
        const auto parts = SplitHierarchyPath(path, EmptyNames::Skip);
        std::string children;
        for (Transform* child : search.deepest->transform()->children()) {
            children += children.empty() ? "" : ", ";
            children += child->name();
        }
        // The index is in range, because an object reached at the last part would have gone into
        // `found`. If "UIFrame/PanelLayer/Nope" stops at PanelLayer, deepestIndex is 1 and
        // parts[2] is "Nope".
        return Fail(UiTapStatus::NotFound, nullptr,
                    "no '" + std::string(parts[search.deepestIndex + 1]) + "' under " + Quote(search.deepest) +
                        " (children: " + (children.empty() ? "none" : children) + ")");
    }
    // Starting from the first match, even an inactive one, lets the object overload report
    // Inactive and name the parent that is off.
    GameObject* pick = search.found.front();
    for (GameObject* go : search.found) {
        if (go->activeInHierarchy()) {
            pick = go;
            break;
        }
    }
    return Check(pick);
}

// The first failing test decides the status, so the order matters: a non-interactable button under
// a popup is reported as NotInteractable, not Covered. No input is sent from here.
UiTapResult UiAutomation::Check(GameObject* element) {
    if (!element || element->IsDestroyed()) {
        return Fail(UiTapStatus::NotFound, nullptr, "the element does not exist");
    }
    if (!element->activeInHierarchy()) {
        // The loop keeps overwriting `off` instead of stopping, which leaves the outermost object
        // that is switched off.
        const GameObject* off = element;
        for (const Transform* t = element->transform(); t; t = t->parent()) {
            if (!t->gameObject()->activeSelf()) {
                off = t->gameObject();
            }
        }
        return Fail(UiTapStatus::Inactive, element,
                    Quote(element) + " is inactive" + (off != element ? " (" + Quote(off) + " is switched off)" : ""));
    }
    Engine& engine = element->engine();
    auto& ui = engine.Service<UiSystem>();
    // Must run before the corners, centre and raycast are read, so that they reflect changes made
    // since the last frame.
    ui.UpdateCanvases();

    // Takes the nearest canvas that is active and enabled; a disabled one is passed over and the
    // climb goes on. The ray caster is then expected on that same object.
    const Canvas* canvas = nullptr;
    for (const Transform* t = element->transform(); t && !canvas; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                canvas = c;
                break;
            }
        }
    }
    if (!canvas) {
        return Fail(UiTapStatus::NotOnCanvas, element, Quote(element) + " is not on an open canvas");
    }
    auto* raycaster = canvas->gameObject()->GetComponent<GraphicRaycaster>();
    if (!raycaster) {
        return Fail(UiTapStatus::InputOff, element,
                    "canvas " + Quote(canvas->gameObject()) + " has no GraphicRaycaster, so it takes no pointers");
    }
    if (!raycaster->enabled()) {
        return Fail(UiTapStatus::InputOff, element,
                    "input to canvas " + Quote(canvas->gameObject()) + " is switched off (its ray caster is disabled)");
    }
    auto& events = engine.Service<EventSystem>();
    if (!events.enabled()) {
        return Fail(UiTapStatus::InputOff, element, "the event system is switched off");
    }

    auto* rect = RectTransform::Of(element->transform());
    if (!rect) {
        return Fail(UiTapStatus::Invisible, element, Quote(element) + " has no RectTransform");
    }
    // Evaluated once but used twice. Its blocksRaycasts is looked at only after the handler tests,
    // so a missing or disabled handler is reported first.
    const CanvasGroup::Effect groups = CanvasGroup::Evaluate(rect);
    if (groups.alpha <= 0.0f) {
        return Fail(UiTapStatus::Invisible, element,
                    Quote(element) + " is faded out (alpha 0 from canvas group " +
                        Quote(groups.invisibleBy ? groups.invisibleBy->gameObject() : element) + ")");
    }
    // The cross product of the two edges leaving corner 0 gives the area, for rotated rectangles
    // too. Edges of (300, 0) and (0, 100) give 30000, and zero scale on either axis gives 0. The
    // sign depends on the corner order, hence fabs.
    const auto corners = rect->GetWorldCorners();
    const Vector2 a(corners[0].x, corners[0].y);
    const Vector2 b(corners[1].x, corners[1].y);
    const Vector2 c(corners[3].x, corners[3].y);
    const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    if (area < 1e-3f) {
        return Fail(UiTapStatus::Invisible, element, Quote(element) + " has no size on screen");
    }
    const Vector3 center3 = rect->WorldCenter();
    // World x and y serve directly as screen pixels, here and in the mask tests, the raycast and
    // the final touch.
    const Vector2 center(center3.x, center3.y);
    auto& screen = engine.Service<ScreenService>();
    const Rect screenRect(0.0f, 0.0f, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // Only the centre counts: an element partly beyond the edge passes while its centre is inside.
    if (!screenRect.Contains(center)) {
        return Fail(UiTapStatus::OffScreen, element,
                    Quote(element) + " is off screen (centre " + Point(center) + ")");
    }
    // Starts at the parent, so a mask on the element itself is not asked. Masks can nest, so the
    // centre has to pass those of all ancestors.
    for (const Transform* t = rect->parent(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject()->components()) {
            auto* mask = dynamic_cast<Mask*>(comp.get());
            auto* mask2d = dynamic_cast<RectMask2D*>(comp.get());
            const bool clips = (mask && !mask->IsRaycastLocationValid(center)) ||
                               (mask2d && !mask2d->IsRaycastLocationValid(center));
            if (clips) {
                return Fail(UiTapStatus::Invisible, element,
                            Quote(element) + " is clipped by the mask of " + Quote(t->gameObject()));
            }
        }
    }

    GameObject* handler = PressHandler(element);
    if (!handler) {
        return Fail(UiTapStatus::NothingHandlesIt, element,
                    "nothing on or above " + Quote(element) + " reacts to a tap");
    }
    // A control that is disabled as a component is ignored. If the control's own flag is on and it
    // still is not interactable, the groups are evaluated from the handler, which may sit above
    // the element.
    for (Selectable* control : handler->GetComponents<Selectable>()) {
        if (control->isActiveAndEnabled() && !control->IsInteractable()) {
            if (!control->interactable()) {
                return Fail(UiTapStatus::NotInteractable, element, Quote(handler) + " is not interactable");
            }
            const CanvasGroup::Effect above = CanvasGroup::Evaluate(handler->transform());
            return Fail(UiTapStatus::NotInteractable, element,
                        Quote(handler) + " is not interactable (canvas group " +
                            Quote(above.notInteractableBy ? above.notInteractableBy->gameObject() : handler) + ")");
        }
    }
    if (!groups.blocksRaycasts) {
        return Fail(UiTapStatus::PassesPointers, element,
                    "pointers pass through " + Quote(element) + " (canvas group " +
                        Quote(groups.notBlockingBy ? groups.notBlockingBy->gameObject() : element) +
                        " does not block raycasts)");
    }

    const RaycastResult top = events.RaycastTopmost(center);
    GameObject* hit = top.gameObject.Get();
    if (!hit) {
        return Fail(UiTapStatus::NotHit, element,
                    "nothing catches a pointer at the centre " + Point(center) + " of " + Quote(element) +
                        " (no raycast target there)");
    }
    // A hit on the element or a descendant counts. A hit on an ancestor counts only if a press
    // there reaches the same handler, as when a label that catches no rays lies in a button and
    // the ray lands on the button.
    const bool own = InSubtree(hit, element);
    const bool viaParent = InSubtree(element, hit) && PressHandler(hit) == handler;
    if (!own && !viaParent) {
        return Fail(UiTapStatus::Covered, element,
                    Quote(element) + " is covered at " + Point(center) + " by " + Quote(hit) + ", drawn above it");
    }
    UiTapResult ok;
    ok.status = UiTapStatus::Ok;
    ok.target = element;
    ok.position = center;
    ok.reason = "tap " + Quote(element) + " at " + Point(center);
    return ok;
}

// The path overload only settles the target; the object overload checks again before it touches.
UiTapResult UiAutomation::Tap(std::string_view path) {
    UiTapResult result = Check(path);
    if (result.ok()) {
        return Tap(result.target);
    }
    return result;
}

// Ok means that the touch was queued, not that a click has happened. No entry goes into
// HeldFingers, because the device's tap lifts its own finger.
UiTapResult UiAutomation::Tap(GameObject* element) {
    UiTapResult result = Check(element);
    if (!result.ok()) {
        return result;
    }
    auto& input = element->engine().Service<InputDevice>();
    // A finger that is not down already, so a held finger is not disturbed.
    input.Tap(result.position, FreeFinger(input, element->engine().Service<HeldFingers>()));
    return result;
}

UiTapResult UiAutomation::Press(std::string_view path) {
    UiTapResult result = Check(path);
    if (!result.ok()) {
        return result;
    }
    return PressAt(result.target, std::string(path));
}

UiTapResult UiAutomation::Press(GameObject* element) {
    return PressAt(element, "");
}

UiTapResult UiAutomation::Release(std::string_view path) {
    // Inactive matches are wanted too, since the element may have been switched off while held.
    GameObject* element = Find(path, true);
    const std::string given(path);
    return ReleaseWhere(
        Engine::Current(),
        [&](const HeldFingers::Hold& hold) {
            // A live target must be the very object the path finds now. Text is compared only for
            // a destroyed one, so a path that has come to mean another object does not lift this
            // finger.
            if (GameObject* target = hold.element.Get()) {
                return target == element;
            }
            return hold.pressedAt == given || hold.path == given;
        },
        "'" + given + "'");
}

// The engine is taken from the element, so the object must still exist; a destroyed one is
// released by path.
UiTapResult UiAutomation::Release(GameObject* element) {
    if (!element) {
        return Fail(UiTapStatus::NotHeld, nullptr, "no finger of Press holds a missing element");
    }
    return ReleaseWhere(
        &element->engine(), [element](const HeldFingers::Hold& hold) { return hold.element.Get() == element; },
        Quote(element));
}

} // namespace engine
