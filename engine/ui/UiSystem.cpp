/*
 * Keeps the UI's rectangles and draw order current. Components register themselves and report
 * changed rectangles, which collect in a dirty queue; UpdateCanvases then fits the root canvases
 * to the screen, works the queue off in layout rounds and brings the rectangle trees in line.
 * DrawOrder is built only when asked for and kept until a registration change or a new UI revision
 * outdates it. The lists hold Ref handles that can go empty when their object dies, so they are
 * swept before or while they are walked.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/ScreenService.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "kit/core/Log.h"

namespace engine {
namespace {

// Passes of one canvas update before a layout that keeps changing itself
// (a fitter fighting its group) is given up on for the frame.
constexpr int MaxLayoutRounds = 8;

// Scene position, then sibling indices from the scene root down: the order
// in which the hierarchy lists objects.
std::vector<int> HierarchyKey(const Transform* t, const std::vector<Scene>& scenes) {
    // Collected from the object upwards and then reversed: child 2 of root object 1 in scene 0
    // gathers {2, 1, 0} and returns {0, 1, 2}. Vectors compare element by element with a prefix
    // first, so a parent at {0, 1} sorts before this child.
    std::vector<int> key;
    for (const Transform* p = t; p; p = p->parent()) {
        key.push_back(p->GetSiblingIndex());
    }
    const Scene scene = t->gameObject()->scene();
    // A scene that is not in the list sorts after all that are. With an empty list every object
    // gets 0 and the sibling indices alone decide.
    int sceneIndex = static_cast<int>(scenes.size());
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i] == scene) {
            sceneIndex = static_cast<int>(i);
            break;
        }
    }
    key.push_back(sceneIndex);
    std::reverse(key.begin(), key.end());
    return key;
}

// With groupsOnly just the components that arrange children count; otherwise any layout controller
// does, such as a fitter that sizes its own object.
bool HasEnabled(const GameObject* go, bool groupsOnly) {
    for (const auto& c : go->components()) {
        const bool matches = groupsOnly ? dynamic_cast<ILayoutGroup*>(c.get()) != nullptr
                                        : dynamic_cast<ILayoutController*>(c.get()) != nullptr;
        if (!matches) {
            continue;
        }
        auto* behaviour = dynamic_cast<Behaviour*>(c.get());
        // A component that is not a Behaviour has no enabled switch, so its presence is enough.
        if (!behaviour || behaviour->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Climbs while the direct parent has an enabled group and returns the topmost one reached. A text
// in group A inside group B inside a plain panel yields B; the panel ends the climb even if
// another group sits above it. Null means that neither the parent nor the rectangle itself
// controls any layout, so there is nothing to rebuild.
RectTransform* FindLayoutRoot(RectTransform* rect) {
    RectTransform* root = rect;
    for (auto* parent = RectTransform::Of(rect->parent()); parent && HasEnabled(parent->gameObject(), true);
         parent = RectTransform::Of(parent->parent())) {
        root = parent;
    }
    if (root == rect && !HasEnabled(rect->gameObject(), false)) {
        return nullptr;
    }
    return root;
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        ++depth;
    }
    return depth;
}

// Graphics that are sorted together under one canvas. Overlay is 1 for overlay canvases and 0 for
// others, which places overlays on top; ordinal is the order of creation and settles ties.
struct SortingGroup {
    const Canvas* canvas = nullptr;
    int overlay = 0;
    int layerValue = 0;
    int order = 0;
    int ordinal = 0;
    std::vector<DrawItem> items;
};

// All four corners are needed because a rotated rectangle may reach furthest with any of them: a
// 100×100 square turned by 45 degrees has a box about 141 wide.
Rect ScreenBounds(const Matrix4x4& toWorld, const Rect& local) {
    // The limits start inside out, so the first corner sets both.
    Vector2 lo(Mathf::Infinity);
    Vector2 hi(Mathf::NegativeInfinity);
    for (Vector2 corner : {local.min(), Vector2(local.xMin(), local.yMax()), local.max(), Vector2(local.xMax(), local.yMin())}) {
        const Vector4 p = toWorld * Vector4(corner, 0.0f, 1.0f);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// One walk down a root canvas: groups of graphics in the order they draw,
// with each graphic's place on screen.
struct DrawWalk {
    const std::unordered_map<const GameObject*, const Canvas*>& canvases;
    std::unordered_map<const GameObject*, std::vector<Ref<Graphic>>>& graphics;
    // Grows during the walk, which may move its elements. Groups are therefore passed on by index;
    // a reference kept across a Visit could dangle.
    std::vector<SortingGroup>& groups;
    int& ordinal;

    // Reads every world matrix through the transforms' caches, which leaves
    // them fresh: a later move of anything drawn then tells the UI revision.
    void Visit(const GameObject* go, const Canvas* nearest, size_t groupIndex) {
        // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
        // left out.
        if (!go->activeInHierarchy()) {
            return;
        }
        const Transform* t = go->transform();
        const Matrix4x4& toWorld = t->localToWorldMatrix();
        if (auto it = canvases.find(go); it != canvases.end()) {
            const Canvas* own = it->second;
            nearest = own;
            // A nested canvas with its own sorting opens a new group for everything beneath it.
            // The root's group already exists when its object is visited, and the second test
            // keeps it from getting another. A canvas that does not override sorting only becomes
            // the nearest one. Both nearest and groupIndex are by-value parameters, so siblings of
            // this object go on with the outer ones.
            if (own->overrideSorting() && groups[groupIndex].canvas != own) {
                SortingGroup group;
                group.canvas = own;
                // Taken from the enclosing group, so a nested canvas cannot leave its root's side
                // of the overlay split.
                group.overlay = groups[groupIndex].overlay;
                group.layerValue = SortingLayer::GetLayerValueFromID(own->sortingLayerID());
                group.order = own->sortingOrder();
                group.ordinal = ordinal++;
                groups.push_back(std::move(group));
                groupIndex = groups.size() - 1;
            }
        }
        if (auto it = graphics.find(go); it != graphics.end()) {
            auto& list = it->second;
            std::erase_if(list, [](const Ref<Graphic>& g) { return !g; });
            const auto* rect = RectTransform::Of(t);
            for (const auto& ref : list) {
                Graphic* graphic = ref.Get();
                if (!graphic->isActiveAndEnabled() || !rect) {
                    continue;
                }
                DrawItem item;
                item.graphic = graphic;
                item.canvas = nearest;
                item.sortingCanvas = groups[groupIndex].canvas;
                item.bounds = ScreenBounds(toWorld, rect->rect());
                // An object's own graphics are added before its children are visited, so children
                // draw over their parent and later siblings over earlier ones.
                groups[groupIndex].items.push_back(item);
            }
        }
        for (const Transform* child : t->children()) {
            Visit(child->gameObject(), nearest, groupIndex);
        }
    }
};

} // namespace

UiSystem::UiSystem(kit::MainLoop& loop) : _loop(loop) {
    _hook = loop.AddHook(kit::Phase::LateUpdate, HookOrder, [this] { UpdateCanvases(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas* canvas) {
    for (const auto& c : _canvases) {
        if (c.Get() == canvas) {
            return;
        }
    }
    _canvases.emplace_back(canvas);
    _drawOrderValid = false;
    // Forces one pass over the rectangles at the next update, even if the revision has not moved
    // since the last.
    _synced = false;
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(_canvases, [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
    _drawOrderValid = false;
}

void UiSystem::RegisterGraphic(Graphic* graphic) {
    auto& list = _graphics[graphic->gameObject()];
    for (const auto& g : list) {
        if (g.Get() == graphic) {
            return;
        }
    }
    list.emplace_back(graphic);
    _drawOrderValid = false;
}

void UiSystem::UnregisterGraphic(Graphic* graphic) {
    auto it = _graphics.find(graphic->gameObject());
    if (it == _graphics.end()) {
        return;
    }
    std::erase_if(it->second, [graphic](const Ref<Graphic>& g) { return !g || g.Get() == graphic; });
    // The key is a bare object pointer, so the entry goes with its last graphic rather than
    // outliving the object.
    if (it->second.empty()) {
        _graphics.erase(it);
    }
    _drawOrderValid = false;
}

void UiSystem::RegisterLayout(UIBehaviour* component) {
    for (const auto& c : _layoutComponents) {
        if (c.Get() == component) {
            return;
        }
    }
    _layoutComponents.emplace_back(component);
}

void UiSystem::UnregisterLayout(UIBehaviour* component) {
    std::erase_if(_layoutComponents,
                  [component](const Ref<UIBehaviour>& c) { return !c || c.Get() == component; });
}

void UiSystem::OnRectChanged(RectTransform* rect) {
    // A layout pass resizes rectangles itself. Queueing those changes would make each pass ask for
    // another one.
    if (!_inLayout) {
        MarkLayoutForRebuild(rect);
    }
}

void UiSystem::MarkLayoutForRebuild(RectTransform* rect) {
    // Only the newest entry is compared, which cheaply catches several setters called in a row on
    // one rectangle: A, A, B, A is stored as A, B, A. RunPendingLayout merges the remaining
    // repeats when it collects the roots.
    if (!rect || (!_dirty.empty() && _dirty.back().Get() == rect)) {
        return;
    }
    _dirty.emplace_back(rect);
}

std::vector<Canvas*> UiSystem::RootCanvases() {
    // The loop below uses each handle without a null check and relies on this sweep.
    std::erase_if(_canvases, [](const Ref<Canvas>& c) { return !c; });
    std::vector<Scene> scenes;
    if (auto* engine = dynamic_cast<Engine*>(&_loop)) {
        scenes = engine->Scenes().LoadedScenes(true);
    }
    struct Entry {
        Canvas* canvas;
        int overlay;
        int layer;
        int order;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    for (const auto& ref : _canvases) {
        Canvas* c = ref.Get();
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) {
            continue;
        }
        entries.push_back({c, c->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                           SortingLayer::GetLayerValueFromID(c->sortingLayerID()), c->sortingOrder(),
                           HierarchyKey(c->transform(), scenes)});
    }
    // Overlay outranks layer, layer outranks order, and the hierarchy settles the rest. An overlay
    // canvas with order 0 thus comes after, and so above, a non-overlay canvas with order 100.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) {
            return a.overlay < b.overlay;
        }
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.key < b.key;
    });
    std::vector<Canvas*> roots;
    roots.reserve(entries.size());
    for (const auto& e : entries) {
        roots.push_back(e.canvas);
    }
    return roots;
}

uint64_t UiSystem::Revision() const {
    auto* engine = dynamic_cast<Engine*>(&_loop);
    // Without an engine the revision stays 0 and never looks changed, so only the validity flags
    // cause new work.
    return engine ? engine->UiRevision() : 0;
}

const std::vector<DrawItem>& UiSystem::DrawOrder() {
    if (!_drawOrderValid || _drawRevision != Revision()) {
        BuildDrawOrder();
    }
    return _drawOrder;
}

void UiSystem::BuildDrawOrder() {
    _drawOrder.clear();
    std::vector<Canvas*> roots = RootCanvases();
    // Visit the roots in hierarchy order so that ties in sorting are broken
    // the way the hierarchy lists them.
    std::vector<Scene> scenes;
    if (auto* engine = dynamic_cast<Engine*>(&_loop)) {
        scenes = engine->Scenes().LoadedScenes(true);
    }
    std::stable_sort(roots.begin(), roots.end(), [&scenes](const Canvas* a, const Canvas* b) {
        return HierarchyKey(a->transform(), scenes) < HierarchyKey(b->transform(), scenes);
    });
    // Holds enabled canvases only: graphics under a disabled nested canvas count towards the one
    // around it. If an object carries several, the first registered is used.
    std::unordered_map<const GameObject*, const Canvas*> canvasOn;
    for (const auto& ref : _canvases) {
        if (ref && ref->isActiveAndEnabled()) {
            canvasOn.try_emplace(ref->gameObject(), ref.Get());
        }
    }
    std::vector<SortingGroup> groups;
    int ordinal = 0;
    DrawWalk walk{canvasOn, _graphics, groups, ordinal};
    for (const Canvas* root : roots) {
        SortingGroup group;
        group.canvas = root;
        group.overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        group.layerValue = SortingLayer::GetLayerValueFromID(root->sortingLayerID());
        group.order = root->sortingOrder();
        // Numbered before the walk, so on equal sorting a root's own graphics stay below those of
        // its nested canvases.
        group.ordinal = ordinal++;
        groups.push_back(std::move(group));
        walk.Visit(root->gameObject(), root, groups.size() - 1);
    }
    // Nested groups are sorted among all roots, not within their own. With equal overlay and
    // layer, a root at order 0 holding a nested canvas at 5 and a second root at 3 come out as
    // first root, second root, nested canvas.
    std::stable_sort(groups.begin(), groups.end(), [](const SortingGroup& a, const SortingGroup& b) {
        if (a.overlay != b.overlay) {
            return a.overlay < b.overlay;
        }
        if (a.layerValue != b.layerValue) {
            return a.layerValue < b.layerValue;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.ordinal < b.ordinal;
    });
    for (auto& group : groups) {
        for (auto& item : group.items) {
            item.sortingLayerValue = group.layerValue;
            item.sortingOrder = group.order;
            // The size before the push is the item's index, so the numbers run from 0 without gaps
            // across groups.
            item.drawIndex = static_cast<int>(_drawOrder.size());
            _drawOrder.push_back(item);
        }
    }
    _drawOrderValid = true;
    // Read after the walk, so a revision step made while building does not make the fresh order
    // look stale.
    _drawRevision = Revision();
    ++_drawOrderBuilds;
}

void UiSystem::UpdateCanvases() {
    // A callback run by the update may ask for another update; that inner call returns at once and
    // the outer one finishes the work.
    if (_updating) {
        return;
    }
    _updating = true;
    // Optional because a loop that is not an Engine has no object store to open a scope on. Once
    // filled, it lasts until the function returns and so covers all the steps below.
    std::optional<ObjectStore::CallbackScope> scope;
    if (auto* engine = dynamic_cast<Engine*>(&_loop)) {
        scope.emplace(engine->Objects());
    }
    // Comes before the layout, since the size of a root canvas is what the layouts beneath it have
    // to fit into.
    FitRootCanvases();
    RunPendingLayout();
    // Rectangles keep themselves in line as they change; this pass is for
    // what a change above them left behind, and there is none without one.
    if (!_synced || _syncRevision != Revision()) {
        for (Canvas* root : RootCanvases()) {
            if (RectTransform* rt = root->rectTransform()) {
                rt->SyncTree();
            }
        }
        _synced = true;
        // Read again after the sync, so that movements the sync itself caused do not trigger
        // another one next time.
        _syncRevision = Revision();
    }
    _updating = false;
}

void UiSystem::FitRootCanvases() {
    auto& screen = _loop.Service<ScreenService>();
    const Vector2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    for (Canvas* canvas : RootCanvases()) {
        // A canvas in world space keeps the size and scale it was given.
        if (canvas->renderMode() == RenderMode::WorldSpace) {
            continue;
        }
        // The first enabled scaler decides and any others are passed over. Its scale is set before
        // FitToScreen runs, which happens with or without a scaler.
        for (CanvasScaler* scaler : canvas->GetComponents<CanvasScaler>()) {
            if (scaler->isActiveAndEnabled()) {
                canvas->SetScaleFactor(scaler->ComputeScaleFactor(size, screen.Dpi()));
                canvas->SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit);
                break;
            }
        }
        canvas->FitToScreen(size);
    }
}

void UiSystem::PollWatchers(bool markChanged) {
    std::erase_if(_layoutComponents, [](const Ref<UIBehaviour>& c) { return !c; });
    // Polling runs component code that may register or unregister layouts, so the loop walks a
    // copy. The null check inside covers components that die on the way.
    auto components = _layoutComponents;
    for (const auto& ref : components) {
        UIBehaviour* c = ref.Get();
        auto* watcher = c ? dynamic_cast<ILayoutWatcher*>(c) : nullptr;
        // The poll stands before markChanged so that it runs either way: with false, watchers take
        // in their present state and nothing is queued.
        if (watcher && watcher->PollLayoutChanges() && markChanged) {
            MarkLayoutForRebuild(c->rectTransform());
        }
    }
}

void UiSystem::RunPendingLayout() {
    PollWatchers(true);
    for (int round = 0; round < MaxLayoutRounds && !_dirty.empty(); ++round) {
        // Takes the whole queue, so whatever the rebuilds mark lands in an empty one and is
        // handled in the next round.
        auto dirty = std::move(_dirty);
        _dirty.clear();
        std::vector<RectTransform*> roots;
        for (const auto& ref : dirty) {
            RectTransform* rect = ref.Get();
            if (!rect || !rect->gameObject()->activeInHierarchy()) {
                continue;
            }
            RectTransform* root = FindLayoutRoot(rect);
            // Many marked rectangles often share a root: ten changed labels in one list lead to a
            // single rebuild. Rectangles that have died or are inactive were dropped above.
            if (root && std::find(roots.begin(), roots.end(), root) == roots.end()) {
                roots.push_back(root);
            }
        }
        // Outer layouts first: they size what the inner ones arrange.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* root : roots) {
            RebuildRoot(root);
        }
        // Catches layouts that have to follow what this round resized; if any report a change, the
        // queue fills and another round runs.
        PollWatchers(true);
    }
    if (!_dirty.empty()) {
        kit::Log::Warning("UI layout did not settle after " + std::to_string(MaxLayoutRounds) +
                          " passes; the rest waits for the next frame");
        _dirty.clear();
    }
}

void UiSystem::RebuildRoot(RectTransform* root) {
    std::vector<UIBehaviour*> touched;
    _inLayout = true;
    LayoutRebuilder::Rebuild(root, touched);
    _inLayout = false;
    ++_rebuilds;
    // What this pass arranged is settled; only what it left out may still
    // have to follow (a group inside a plain container it resized).
    for (UIBehaviour* c : touched) {
        if (auto* watcher = dynamic_cast<ILayoutWatcher*>(c)) {
            // The result is dropped because the call is made for its side effect: it moves the
            // watcher's point of comparison to the state just laid out.
            watcher->PollLayoutChanges();
        }
    }
}

// Uses the given rectangle as the root without climbing to the groups above it, and leaves the
// dirty queue as it is, so a pending mark is still worked off at the next update.
void UiSystem::RebuildLayoutNow(RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) {
        return;
    }
    // RebuildRoot ends by clearing the flag. When this is called from within a running pass the
    // flag must go back to true, or the rest of the outer pass would queue its own changes.
    const bool nested = _inLayout;
    RebuildRoot(rect);
    _inLayout = nested;
}

} // namespace engine
