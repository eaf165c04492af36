/*
 * Keeps one pooled stat view per upgrade type of a vehicle and feeds each from the upgrade
 * controller. The one-time Initialize runs from Start or from the vehicle overload, whichever
 * comes first; the overload then returns the old views to the pool and fills the map again. The
 * map holds plain pointers to pooled views, so it is cleared whenever the pool takes them back.
 * Previews and upgrade signals find their view through the same virtual look-up, and one
 * cancellation source covers the bar animations of the vehicle on show.
 */
#include "game/menus/armory/StatViewHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/player/UpgradeController.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/pools/ComponentPool.h"
#include "game/menus/armory/StatView.h"
#include "game/menus/main/MenuServices.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

StatViewHandler::StatViewHandler() = default;
StatViewHandler::~StatViewHandler() = default;

void StatViewHandler::Initialize() {
    State& state = *_state;
    // Both Start and the vehicle overload come through here, so without the flag the upgrade
    // signal would be subscribed twice and each upgrade handled twice.
    if (state.isInitialized) {
        return;
    }
    state.bus = FindMenuService<kit::SignalBus>();
    // A controller that was set beforehand is kept; the service look-up only fills a null one.
    if (!UpgradeController) {
        UpgradeController = FindMenuService<::UpgradeController>();
    }
    state.statInfoContainer = UpgradeStatInfoContainer::GetInstance();
    if (state.bus) {
        state.eventHandles.Add(state.bus->Subscribe<Core::UpgradeLvlChangedSignal>(
            [this](const Core::UpgradeLvlChangedSignal& signal) { OnStatUpgraded(signal); }));
    }
    state.isInitialized = true;
    OnInitialized();
}

void StatViewHandler::Initialize(const std::string& vehicleId, const std::vector<EAdsPlacementType>& stats) {
    Initialize();
    State& state = *_state;
    // The id must be in place before the views are created below, because the value getters pass
    // VehicleId to the controller.
    VehicleId = vehicleId;
    StatTypes = stats;
    // Tokens already handed out belong to the old source, so it is cancelled before emplace
    // replaces it. Upgrades of the new vehicle then start with a token that is not cancelled.
    if (state.upgradeCts) {
        state.upgradeCts->Cancel();
    }
    state.upgradeCts.emplace();
    if (state.statViewPool) {
        // The loop walks a local copy, since DeSpawn changes which objects the pool counts as
        // spawned.
        const std::vector<engine::Ref<StatView>> spawned = state.statViewPool->SpawnedObjects();
        for (const engine::Ref<StatView>& view : spawned) {
            if (StatView* alive = view.Get()) {
                state.statViewPool->DeSpawn(alive);
            }
        }
    } else {
        state.statViewPool = std::make_shared<PoolingSystem::source::Pools::ComponentPool<StatView>>(statViewPrefab.Get());
    }
    state.statViewDict.clear();
    for (EAdsPlacementType type : StatTypes) {
        StatView* view = nullptr;
        // A type that already resolves to a view gets that view back instead of a second one, and
        // emplace leaves an entry already under the key untouched.
        if (TryCreateStatView(type, view) && view) {
            // Under the key the look-ups use, so that the members of a group
            // find the one view they share whatever their order.
            state.statViewDict.emplace(ViewKeyFor(type), view);
        }
    }
}

StatView* StatViewHandler::FindView(EAdsPlacementType key) const {
    const auto found = _state->statViewDict.find(key);
    return found == _state->statViewDict.end() ? nullptr : found->second;
}

bool StatViewHandler::TryGetStatView(EAdsPlacementType statType, StatView*& statView) {
    // Written on a miss too, so the caller's pointer becomes null rather than keeping an earlier
    // view.
    statView = FindView(statType);
    return statView != nullptr;
}

std::vector<StatView*> StatViewHandler::SpawnedViews() const {
    std::vector<StatView*> views;
    if (_state->statViewPool) {
        for (const engine::Ref<StatView>& view : _state->statViewPool->SpawnedObjects()) {
            if (StatView* alive = view.Get()) {
                views.push_back(alive);
            }
        }
    }
    return views;
}

float StatViewHandler::GetCurrentValueFor(EAdsPlacementType statType) {
    return UpgradeController ? UpgradeController->GetUpgradeValue(statType, -1, VehicleId) : 0.0f;
}

float StatViewHandler::GetMaxValueFor(EAdsPlacementType statType) {
    return UpgradeController ? UpgradeController->GetMaxValue(statType) : 0.0f;
}

float StatViewHandler::GetValueFor(EAdsPlacementType statType, int32_t level) {
    return UpgradeController ? UpgradeController->GetUpgradeValue(statType, level, VehicleId) : 0.0f;
}

int32_t StatViewHandler::GetUpgradeLevel(EAdsPlacementType statType) {
    return UpgradeController ? UpgradeController->GetUpgradeLevel(statType, VehicleId) : 0;
}

std::string StatViewHandler::GetNameFor(EAdsPlacementType statType) {
    const auto& info = _state->statInfoContainer;
    // Without the shared information a default-constructed container supplies the key, so a title
    // can still be looked up.
    return info ? info->GetNameLocaKey(statType) : UpgradeStatInfoContainer().GetNameLocaKey(statType);
}

DisplayUnit StatViewHandler::GetFormatFor(EAdsPlacementType statType) {
    const auto& info = _state->statInfoContainer;
    return info ? info->GetFormat(statType) : DisplayUnit();
}

engine::Sprite* StatViewHandler::SpriteFor(EAdsPlacementType statType) {
    State& state = *_state;
    if (!state.statInfoContainer) {
        return nullptr;
    }
    const std::optional<std::string> name = state.statInfoContainer->GetSprite(statType);
    if (!name) {
        return nullptr;
    }
    // The index operator adds an empty reference for a type seen for the first time, which the
    // next check fills. Later calls reuse the sprite while it is alive and its name still matches.
    engine::Ref<engine::Sprite>& sprite = state.sprites[statType];
    if (!sprite.Get() || sprite->name() != *name) {
        sprite = engine::Object::Create<engine::Sprite>(*name);
    }
    return sprite.Get();
}

bool StatViewHandler::TryCreateStatView(EAdsPlacementType statType, StatView*& statView) {
    if (TryGetStatView(statType, statView)) {
        return true;
    }
    State& state = *_state;
    statView = state.statViewPool ? state.statViewPool->Spawn(statLayout.Get()) : nullptr;
    if (!statView) {
        return false;
    }
    // A reused view may still have its old place in the layout. Moving each one last as it is
    // spawned makes the rows follow the order of StatTypes.
    statView->transform()->SetAsLastSibling();
    // With no controller there are no values to set, yet the view counts as created and goes into
    // the map.
    if (!UpgradeController) {
        return true;
    }
    // The bar starts at the type's own level-1 value, also for a merged stat.
    statView->Initialize(GetNameFor(statType), GetValueFor(statType, 1), GetMaxValueFor(statType),
                         GetCurrentValueFor(statType), SpriteFor(statType), GetFormatFor(statType));
    return true;
}

void StatViewHandler::ShowNextValues(Increments increments) {
    for (const auto& [type, count] : increments) {
        StatView* view = nullptr;
        if (!TryGetStatView(type, view)) {
            continue;
        }
        // A count of zero means the next vehicle level adds nothing to this type, so an earlier
        // preview is taken away. Otherwise the count is added to the present level: at level 3
        // with a count of 2, the preview shows the value at level 5. Types absent from the
        // increments keep whatever they show.
        if (count != 0) {
            const int32_t level = GetUpgradeLevel(type) + static_cast<int32_t>(count);
            view->ShowValuePreview(GetValueFor(type, level), true);
        } else {
            view->HideValuePreview();
        }
    }
}

void StatViewHandler::HideNextValues() {
    for (const auto& [type, view] : _state->statViewDict) {
        view->HideValuePreview();
    }
}

void StatViewHandler::OnStatUpgraded(const Core::UpgradeLvlChangedSignal& signal) {
    State& state = *_state;
    StatView* view = nullptr;
    if (!TryGetStatView(signal.UpgradeType, view)) {
        return;
    }
    // The signal is used only for its type; the value is read afresh for the vehicle on show.
    const float newValue = GetCurrentValueFor(signal.UpgradeType);
    if (!state.upgradeCts) {
        state.upgradeCts.emplace();
    }
    state.upgrades->Run(view->OnUpgrade(newValue, state.upgradeCts->Token()), "StatView.OnUpgrade");
}

void StatViewHandler::OnDestroy() {
    State& state = *_state;
    if (state.upgradeCts) {
        state.upgradeCts->Cancel();
    }
    // The upgrade tasks run on the views, so they are ended before the pool that supplied those
    // views is disposed. The signal subscription goes in between, so no new task can start on a
    // view that is going away.
    state.upgrades->KillAll();
    state.eventHandles.Dispose();
    if (state.statViewPool) {
        state.statViewPool->Dispose();
    }
    state.statViewDict.clear();
}

} // namespace Game::Menus
