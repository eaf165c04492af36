#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/IUnitSelectionScreen.h"
#include "game/battle/hud/types/UnitSelectionScreenProperties.h"
#include "game/core/pools/ComponentPool.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class Camera;
class Engine;
} // namespace engine
namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Core::UI {

class SelectableObject;
class UnitSelectionHandle;

// Lays a tappable marker over every unit its opener wants shown and keeps it
// on the unit's place on screen every frame (wherever that is, on the screen
// or off it), with the unit's health on it. Taps pick the units the opener's
// test accepts, one at a time unless several are allowed; the screen picks
// nothing by itself and reports every change through the opening's callback.
//
// It opens only in the mission scene. It first waits for the camera the
// mission is filmed through, each step for at most 6 frames (else it says
// what it missed and closes); a destroyed unit loses its marker and, when it
// was picked, is reported let go. Markers come from a pool that a close
// empties. A caller's SetSelectionState waits for the screen to be ready; the
// wait ends with the screen or with the level.
class UnitSelectionScreen : public Lumarth::UIFramework::UIScreen<UnitSelectionScreenProperties>,
                            public IUnitSelectionScreen {
public:
    using MarkerPool = PoolingSystem::source::Pools::ComponentPool<UnitSelectionHandle>;

    static constexpr std::string_view TemplateName = "UnitSelectionScreen";
    static constexpr std::string_view HandleTemplateName = "UnitSelectionHandle";
    static constexpr int StageFrameLimit = 6;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    void Inject(kit::DiContainer& container);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    bool IsInitialized() const override { return _state->isInitialized; }
    const UnitSelectionScreenProperties::UnitPredicate& UnitSelectionPredicate() const override {
        return _state->unitSelectionPredicate;
    }
    bool IsMultipleSelectionAllowed() const override { return _state->isMultipleSelectionAllowed; }
    bool IsSelectionEnabled() const override { return _state->isSelectionEnabled; }
    std::vector<Units::CoreGameUnit*> SelectedUnits() const override;
    void SetSelectionState(Units::CoreGameUnit* unit, bool isSelected) override;

    // Every change of the selection, the opening's callback among them.
    kit::CallbackList<Units::CoreGameUnit*, bool>& OnUnitSelectionChanged() { return _state->onUnitSelectionChanged; }
    // The marker of a shown unit; null for any other.
    UnitSelectionHandle* HandleOf(const Units::CoreGameUnit* unit) const;
    // The units shown, in the order they were found.
    std::vector<Units::CoreGameUnit*> DisplayedUnits() const;
    // Puts every marker on its unit's place on screen, as each late update does.
    void UpdateMarkerPositions();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    kit::Task<> Initialize();
    kit::Task<> CloseWithError(const char* error);
    kit::Task<> WaitAndSetSelectionState(engine::Ref<Units::CoreGameUnit> unit, bool isSelected);
    void OnHandleSelectionChanged(SelectableObject* handle, bool selected);
    void OnUnitDestroyed(Units::CoreGameUnit* unit);
    void Report(Units::CoreGameUnit* unit, bool selected);
    void Clear();

    struct Marker {
        engine::Ref<Units::CoreGameUnit> unit;
        engine::Ref<UnitSelectionHandle> handle;
    };
    struct State {
        std::unique_ptr<MarkerPool> unitHandlePool;
        kit::SignalBus* signalBus = nullptr;
        Units::IUnitsContainer* unitsContainer = nullptr;
        UnitSelectionScreenProperties::UnitPredicate unitSelectionPredicate;
        UnitSelectionScreenProperties::UnitPredicate unitDisplayPredicate;
        kit::CallbackList<Units::CoreGameUnit*, bool> onUnitSelectionChanged;
        bool isMultipleSelectionAllowed = false;
        bool isSelectionEnabled = false;
        // The shown units with their markers, in the order found; the two
        // look-ups of the markers both ways.
        std::vector<Marker> units;
        std::unordered_map<const UnitSelectionHandle*, Units::CoreGameUnit*> unitHandleToUnitDictionary;
        std::unordered_map<const Units::CoreGameUnit*, UnitSelectionHandle*> unitToUnitHandleDictionary;
        // In the order picked.
        std::vector<std::pair<Units::CoreGameUnit*, UnitSelectionHandle*>> selectedUnitHandles;
        engine::Ref<engine::Camera> camera;
        kit::CompositeDisposable subscriptionHandles;
        bool isInitialized = false;
        kit::TaskGroup openingTasks;
        // Callers' waits: they outlive a close, not the level.
        kit::TaskGroup selectionWaits;
        kit::Disposable levelUnload;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
