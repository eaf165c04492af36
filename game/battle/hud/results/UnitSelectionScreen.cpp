/*
 * Runs a marker overlay from opening to close. OnOpening takes over the opener's settings and
 * starts Initialize, a task that waits for the camera, spawns a marker for each accepted unit and
 * only then declares the screen ready. Taps and callers' requests both go through a marker's
 * SetSelectionState into OnHandleSelectionChanged, which keeps the picked list and reports. The
 * marker list and the two look-ups describe the same pairs, so whatever adds or removes a marker
 * must touch all three. Clear undoes an opening, while callers' waits live on in a task group of
 * their own.
 */
#include "game/battle/hud/results/UnitSelectionScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/camera/VirtualCameraController.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/results/UnitSelectionHandle.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

using Lumarth::UIFramework::ScreenState;

// Runs again at each opening in the mission, so the bus and the units come from the mission
// context of that moment.
void UnitSelectionScreen::Inject(kit::DiContainer& container) {
    State& state = *_state;
    state.signalBus = container.TryResolve<kit::SignalBus>();
    state.unitsContainer = container.TryResolve<Units::IUnitsContainer>();
}

void UnitSelectionScreen::OnCreated() {
    // The marker prefab must be registered by now, which RegisterTemplate does. Without it the
    // pool is made with a null template.
    engine::GameObject* handle = gameObject()->engine().Prefabs().Get(HandleTemplateName);
    auto* handleTemplate = handle ? handle->GetComponent<UnitSelectionHandle>() : nullptr;
    _state->unitHandlePool = std::make_unique<MarkerPool>(handleTemplate);
}

void UnitSelectionScreen::OnOpening() {
    State& state = *_state;
    // An opening starts from nothing: leftover tasks and subscriptions go before new ones are
    // added, and isInitialized falls so that callers' requests wait for this opening's markers.
    state.openingTasks.KillAll();
    state.subscriptionHandles.Clear();
    state.isInitialized = false;
    // The latest context has to be the mission and still be registered. Injection comes after this
    // test, because it draws on that context.
    if (PKSceneContext::LatestType() != SceneContextType::Mission || !PKSceneContext::HasContext(SceneContextType::Mission)) {
        state.openingTasks.Run(CloseWithError("Can't open unit selection screen outside mission scene!"),
                               "UnitSelectionScreen.Close");
        return;
    }
    PKSceneContext::Inject(*this, SceneContextType::Mission);
    const UnitSelectionScreenProperties* properties = Properties.get();
    state.unitSelectionPredicate = properties ? properties->UnitSelectionPredicate : nullptr;
    state.unitDisplayPredicate = properties ? properties->UnitDisplayPredicate : nullptr;
    // With no properties at all, the screen allows a single selection, with picking enabled and
    // both tests absent, which accepts every unit.
    state.isMultipleSelectionAllowed = properties && properties->IsMultipleSelectionAllowed;
    state.isSelectionEnabled = !properties || properties->IsSelectionEnabled;
    // The opener hears this opening's changes only: a later opener's
    // selection is not reported to it.
    if (properties && properties->OnUnitSelectionChanged) {
        state.subscriptionHandles.Add(state.onUnitSelectionChanged.Subscribe(properties->OnUnitSelectionChanged));
    }
    // Kept apart from subscriptionHandles, which Clear empties: a request made while the screen is
    // closed must still be dropped when the level unloads. The old subscription is disposed before
    // the new one replaces it.
    state.levelUnload.Dispose();
    if (kit::SignalBus* bus = state.signalBus) {
        state.levelUnload = bus->Subscribe<LevelUnloadRequestSignal>([this] { _state->selectionWaits.KillAll(); });
    }
    state.openingTasks.Run(Initialize(), "UnitSelectionScreen.Initialize");
}

// A screen cannot close inside its own opening: the close waits for it.
kit::Task<> UnitSelectionScreen::CloseWithError(const char* error) {
    // The error is logged at once; just the closing waits.
    kit::Log::Error(error);
    while (GetState() == ScreenState::Opening) {
        co_await kit::NextFrame();
    }
    // The screen may have left the opening state by another way than being opened, and then there
    // is nothing to close here.
    if (GetState() == ScreenState::Opened) {
        UI_Close();
    }
}

// Three waits in a row, for the controller, its brain and the brain's output camera, each with a
// frame count of its own. Nothing of the marker state is touched until all three have succeeded,
// so a failed opening shows no units.
kit::Task<> UnitSelectionScreen::Initialize() {
    State& state = *_state;
    VirtualCameraController* controller = nullptr;
    for (int frame = 0;; ++frame) {
        PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, controller);
        if (controller) {
            break;
        }
        // The look-up comes before the limit: frames 0 to 5 each end in a wait, and a miss at
        // frame 6 gives up. That makes seven looks and six waits.
        if (frame >= StageFrameLimit) {
            co_await CloseWithError("Couldn't get camera controller!");
            co_return;
        }
        co_await kit::NextFrame();
    }
    for (int frame = 0;; ++frame) {
        if (controller->CameraBrain()) {
            break;
        }
        if (frame >= StageFrameLimit) {
            co_await CloseWithError("Couldn't get active camera!");
            co_return;
        }
        co_await kit::NextFrame();
    }
    engine::Camera* camera = nullptr;
    for (int frame = 0;; ++frame) {
        // The brain is asked for anew on each pass, since the one seen by the wait above may be
        // gone by now.
        engine::CameraBrain* brain = controller->CameraBrain();
        camera = brain ? brain->OutputCamera() : nullptr;
        if (camera) {
            break;
        }
        if (frame >= StageFrameLimit) {
            co_await CloseWithError("Couldn't get camera!");
            co_return;
        }
        co_await kit::NextFrame();
    }
    state.camera = camera;

    state.units.clear();
    state.unitHandleToUnitDictionary.clear();
    state.unitToUnitHandleDictionary.clear();
    state.selectedUnitHandles.clear();
    // The display test runs over the whole container before the first marker is spawned. A unit it
    // refuses gets no marker and is not put to the selection test.
    std::vector<Units::CoreGameUnit*> shown;
    if (state.unitsContainer) {
        for (Units::CoreGameUnit* unit : state.unitsContainer->AllUnits()) {
            if (unit && (!state.unitDisplayPredicate || state.unitDisplayPredicate(unit))) {
                shown.push_back(unit);
            }
        }
    }
    for (Units::CoreGameUnit* unit : shown) {
        UnitSelectionHandle* handle = state.unitHandlePool ? state.unitHandlePool->Spawn(transform()) : nullptr;
        // A unit for which the pool gives no marker is left out of the list and of both look-ups,
        // so HandleOf answers null for it.
        if (!handle) {
            continue;
        }
        // A pooled marker may still be flagged as picked from earlier use, and its first tap would
        // then let go instead of pick. The plain setter resets it without a report.
        handle->SetIsSelected(false);
        if (state.isSelectionEnabled) {
            handle->OnSelectionChanged() = [this](SelectableObject* marker, bool selected) {
                OnHandleSelectionChanged(marker, selected);
            };
        } else {
            // Clears a listener that an earlier opening with picking on may have left on the
            // marker.
            handle->OnSelectionChanged() = nullptr;
        }
        handle->SetUnit(unit);
        // This governs taps alone. A marker whose unit fails the selection test is still shown and
        // still follows its unit.
        handle->SetInteractable(state.isSelectionEnabled &&
                                (!state.unitSelectionPredicate || state.unitSelectionPredicate(unit)));
        state.units.push_back({unit, handle});
        state.unitHandleToUnitDictionary[handle] = unit;
        state.unitToUnitHandleDictionary[unit] = handle;
    }
    if (!state.units.empty()) {
        state.subscriptionHandles.Add(
            kit::Observables::EveryLateUpdate().Subscribe([this](int64_t) { UpdateMarkerPositions(); }));
    }
    if (kit::SignalBus* bus = state.signalBus) {
        state.subscriptionHandles.Add(
            bus->Subscribe<Weapons::IUnitDestroyedSignal>([this](const Weapons::IUnitDestroyedSignal& signal) {
                // The signal names its receiver as an IGameUnit, while the look-ups are keyed by
                // the CoreGameUnit behind it. A null receiver is passed on as null, which
                // OnUnitDestroyed ignores.
                Units::IGameUnit* receiver = signal.Receiver();
                OnUnitDestroyed(receiver ? receiver->CoreGameUnit() : nullptr);
            }));
    }
    // Set last, because requests waiting in WaitAndSetSelectionState go on from here and need the
    // look-ups filled. A mission without units becomes ready too.
    state.isInitialized = true;
}

void UnitSelectionScreen::UpdateMarkerPositions() {
    State& state = *_state;
    // The camera is held by a Ref: if it is destroyed while the screen is open, the markers stay
    // where they last were.
    const engine::Camera* camera = state.camera.Get();
    if (!camera) {
        return;
    }
    for (const Marker& marker : state.units) {
        Units::CoreGameUnit* unit = marker.unit.Get();
        UnitSelectionHandle* handle = marker.handle.Get();
        if (unit && handle) {
            // The projected point is used directly as the marker's position and is not clamped, so
            // a unit beyond the edge takes its marker off the screen with it.
            handle->transform()->SetPosition(camera->WorldToScreenPoint(unit->transform()->position()));
        }
    }
}

// The listener of the markers. It is called after the marker has stored its new state, so it only
// brings the picked list into line and reports. A marker no longer in the look-up is ignored.
void UnitSelectionScreen::OnHandleSelectionChanged(SelectableObject* marker, bool selected) {
    State& state = *_state;
    auto* handle = dynamic_cast<UnitSelectionHandle*>(marker);
    const auto found = state.unitHandleToUnitDictionary.find(handle);
    if (!handle || found == state.unitHandleToUnitDictionary.end()) {
        return;
    }
    Units::CoreGameUnit* unit = found->second;
    if (selected && !state.isMultipleSelectionAllowed) {
        // A copy, because Report runs outside callbacks, which may change the picked list during
        // this loop.
        const auto previous = state.selectedUnitHandles;
        for (const auto& [other, otherHandle] : previous) {
            if (otherHandle != handle) {
                // The plain setter doesn't call the listener, so the let-go does not come back
                // into this method and is reported here by hand. With a picked and b tapped, the
                // reports are a false, then b true.
                otherHandle->SetIsSelected(false);
                Report(other, false);
            }
        }
        state.selectedUnitHandles.clear();
    }
    auto& picked = state.selectedUnitHandles;
    // Searched after the clear above, which would invalidate an earlier iterator. The two branches
    // keep a unit from being listed twice and pass over one that isn't there.
    const auto at = std::find_if(picked.begin(), picked.end(), [unit](const auto& entry) { return entry.first == unit; });
    if (selected && at == picked.end()) {
        picked.emplace_back(unit, handle);
    } else if (!selected && at != picked.end()) {
        picked.erase(at);
    }
    // Reported once the list is up to date, so a listener that asks for SelectedUnits sees this
    // change in it.
    Report(unit, selected);
}

void UnitSelectionScreen::Report(Units::CoreGameUnit* unit, bool selected) {
    _state->onUnitSelectionChanged.Invoke(unit, selected);
}

// Builds a new vector in the order picked, so a caller may change the selection while walking
// through it.
std::vector<Units::CoreGameUnit*> UnitSelectionScreen::SelectedUnits() const {
    std::vector<Units::CoreGameUnit*> units;
    units.reserve(_state->selectedUnitHandles.size());
    for (const auto& entry : _state->selectedUnitHandles) {
        units.push_back(entry.first);
    }
    return units;
}

UnitSelectionHandle* UnitSelectionScreen::HandleOf(const Units::CoreGameUnit* unit) const {
    const auto found = _state->unitToUnitHandleDictionary.find(unit);
    return found != _state->unitToUnitHandleDictionary.end() ? found->second : nullptr;
}

std::vector<Units::CoreGameUnit*> UnitSelectionScreen::DisplayedUnits() const {
    std::vector<Units::CoreGameUnit*> units;
    for (const Marker& marker : _state->units) {
        // Units are held by Ref here, and one that no longer resolves is left out.
        if (Units::CoreGameUnit* unit = marker.unit.Get()) {
            units.push_back(unit);
        }
    }
    return units;
}

void UnitSelectionScreen::SetSelectionState(Units::CoreGameUnit* unit, bool isSelected) {
    // The unit travels as a Ref, since the wait may last through a close and a new opening and
    // outlive the unit. On a ready screen the task does its work within this call.
    _state->selectionWaits.Run(WaitAndSetSelectionState(engine::Ref<Units::CoreGameUnit>(unit), isSelected),
                               "UnitSelectionScreen.SetSelectionState");
}

kit::Task<> UnitSelectionScreen::WaitAndSetSelectionState(engine::Ref<Units::CoreGameUnit> unit, bool isSelected) {
    while (!_state->isInitialized) {
        co_await kit::NextFrame();
    }
    UnitSelectionHandle* handle = HandleOf(unit.Get());
    // Looked up after the wait, so a unit that has died or is not shown in this opening drops the
    // request quietly, as does a state already reached.
    if (unit.Get() && handle && handle->IsSelected() != isSelected) {
        // Not silent, so it takes the same road as a tap, through the hook and the listener.
        // SetSelectionState does not ask for IsInteractable, so a caller can pick a unit whose
        // marker ignores taps.
        handle->SelectableObject::SetSelectionState(isSelected, false);
    }
}

void UnitSelectionScreen::OnUnitDestroyed(Units::CoreGameUnit* unit) {
    State& state = *_state;
    const auto found = state.unitToUnitHandleDictionary.find(unit);
    if (!unit || found == state.unitToUnitHandleDictionary.end()) {
        return;
    }
    UnitSelectionHandle* handle = found->second;
    // Both look-ups are cleared before the report below, so a listener finds no marker for the
    // unit, and a second signal for it ends at the test above.
    state.unitToUnitHandleDictionary.erase(found);
    state.unitHandleToUnitDictionary.erase(handle);
    std::erase_if(state.units, [unit](const Marker& marker) { return marker.unit.Get() == unit; });
    auto& picked = state.selectedUnitHandles;
    const auto at = std::find_if(picked.begin(), picked.end(), [unit](const auto& entry) { return entry.first == unit; });
    if (at != picked.end()) {
        picked.erase(at);
        // Reset without the listener, which leaves exactly one report and returns the marker to
        // the pool unpicked.
        handle->SetIsSelected(false);
        Report(unit, false);
    }
    if (state.unitHandlePool) {
        state.unitHandlePool->DeSpawn(handle);
    }
}

// Shared by closing and destruction and harmless when run twice. Tasks are stopped first, so
// Initialize cannot fill the lists again. Picked units are forgotten without a report. The pool
// object is kept, since the next opening spawns from it; selectionWaits and levelUnload are left
// alone on purpose of OnDestroyed.
void UnitSelectionScreen::Clear() {
    State& state = *_state;
    state.openingTasks.KillAll();
    state.subscriptionHandles.Clear();
    state.units.clear();
    state.unitHandleToUnitDictionary.clear();
    state.unitToUnitHandleDictionary.clear();
    state.selectedUnitHandles.clear();
    state.isInitialized = false;
    state.camera = nullptr;
    if (state.unitHandlePool) {
        state.unitHandlePool->Clear();
        state.unitHandlePool->Dispose();
    }
}

void UnitSelectionScreen::OnClosed() {
    Clear();
}

void UnitSelectionScreen::OnDestroyed() {
    Clear();
    State& state = *_state;
    // The waits and the unload callback both use this object, so they must end with it, though
    // they outlive a mere close.
    state.selectionWaits.KillAll();
    state.levelUnload.Dispose();
}

// Registers builders for two prefabs, the marker and the screen, and describes the screen. The
// marker's name is the one OnCreated looks up, so both have to be registered under these
// constants.
Lumarth::UIFramework::ScreenInfo UnitSelectionScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(std::string(HandleTemplateName), [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(120.0f));
        auto* image = root.AddComponent<engine::Image>();
        auto* handle = root.AddComponent<UnitSelectionHandle>();
        handle->targetImage = image;
        handle->defaultSetup.Color = engine::Color(1.0f, 1.0f, 1.0f, 0.8f);
        handle->defaultSetup.Sprite = engine::Object::Create<engine::Sprite>("unit_selection_marker");
        // The bosses stand out in red.
        UnitSelectionHandle::TargetImageSetupData boss;
        boss.Color = engine::Color(1.0f, 0.25f, 0.25f, 0.9f);
        boss.Sprite = engine::Object::Create<engine::Sprite>("unit_selection_marker_boss");
        for (::Game::UnitType type : {::Game::UnitType::DestroyerArtilleryBoss, ::Game::UnitType::DestroyerStingerBoss,
                                      ::Game::UnitType::SubmarineHomingBoss}) {
            // Three types share this one setup. SetUnit gives the others defaultSetup, as they
            // have no entry in the map.
            handle->unitTargetImages[type] = boss;
        }
        engine::Text* hp = engine::UiFactory::CreateText("_hpText", rect, "");
        HudViews::Place(hp->rectTransform(), engine::Vector2(0.0f, -80.0f), engine::Vector2(160.0f, 40.0f));
        handle->_hpText = hp;
    });
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from corner to corner with no extra size stretch the screen over its whole
        // parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        root.AddComponent<UnitSelectionScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only the skip bombing's top view opens it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
