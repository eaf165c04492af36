/*
 * Shows one vehicle at a time on two exclusive pages, description and stats, and keeps the next
 * level's gains in step with the vehicle's level. Initialize gathers blueprint, configuration and
 * progress, picks a view state and fills both pages; the toggle's subscription, made in OnCreated,
 * then does the actual page switching. Level changes arrive through a subscription to the stored
 * level, or, while no level is stored, through an upgrade signal that makes the panel look for one
 * a frame later. RegisterTemplate builds the prefab with the fields these methods read.
 */
#include "game/menus/armory/ArmoryShardedVehicleInfoPanel.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleLevelData.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/armory/DpmStatsView.h"
#include "game/menus/armory/ShardedArmoryConfig.h"
#include "game/menus/armory/StatView.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Menus {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;

namespace {

// Prefers the DataManager registered as a menu service and falls back to the global instance. The
// result can be null, so callers choose a default: a missing VehicleData counts as locked, a
// missing VehicleProgressData as level 0.
template <class T> T* InfoContainer() {
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    if (!data) {
        data = Data::DataManager::Instance();
    }
    return data ? data->Find<T>() : nullptr;
}

} // namespace

void ArmoryShardedVehicleInfoPanel::OnCreated() {
    State& state = *_state;
    if (SettingsToggleButton* toggle = _toggle.Get()) {
        // The toggle is set to the description side before the panel listens to it, and any
        // earlier handle is dropped so that a second OnCreated doesn't leave two subscriptions.
        toggle->Initialize(false);
        state.toggleHandle.Dispose();
        state.toggleHandle = toggle->IsEnabled().Subscribe([this](bool showStats) { OnToggled(showStats); });
    }
    state.vehicleHandler = FindMenuService<Weapons::VehicleHandler>();
    state.bus = FindMenuService<kit::SignalBus>();
    state.upgrades.Dispose();
    if (state.bus) {
        // A bought level stores the vehicle's level after its upgrade types'
        // levels: the look for it waits a frame.
        state.upgrades = state.bus->Subscribe<Core::UpgradeLvlChangedSignal>([this] {
            // With a level subscription in place there is nothing to look for, and without a
            // vehicle there is nothing to look up. Each signal kills the look still pending from
            // the one before, so a purchase that raises several types ends in a single look.
            if (!_state->watchingLevel && !_state->vehicleId.empty()) {
                _state->levelWatch->KillAll();
                _state->levelWatch->Run(WatchLevelNextFrame(), "ArmoryShardedVehicleInfoPanel.WatchLevel");
            }
        });
    }
}

// Ends the pending look and the level subscription. The flag has to fall together with the handle,
// because while it is set the upgrade signal starts no new look.
void ArmoryShardedVehicleInfoPanel::OnClosed() {
    State& state = *_state;
    state.levelWatch->KillAll();
    state.vehicleLevelHandle.Dispose();
    state.watchingLevel = false;
}

void ArmoryShardedVehicleInfoPanel::WatchLevel() {
    State& state = *_state;
    auto* progress = InfoContainer<Data::VehicleProgressData>();
    // A null property means that no level is stored for the vehicle yet. The flag then stays
    // false, which leaves the upgrade signal free to try again.
    if (const kit::IReadOnlyReactiveProperty<uint32_t>* level =
            progress ? progress->TryGetReactiveLevelProperty(state.vehicleId) : nullptr) {
        state.watchingLevel = true;
        // On the late path through WatchLevelNextFrame nothing else calls UpdateStatPreviews, so
        // the preview after a first bought level depends on this subscription delivering the
        // stored value.
        state.vehicleLevelHandle = level->Subscribe([this](uint32_t value) { UpdateStatPreviews(value); });
    }
}

kit::Task<> ArmoryShardedVehicleInfoPanel::WatchLevelNextFrame() {
    co_await kit::NextFrame();
    // Checked again after the wait, so that a subscription made in the meantime isn't replaced.
    if (!_state->watchingLevel) {
        WatchLevel();
    }
}

void ArmoryShardedVehicleInfoPanel::Initialize(const std::string& vehicleId) {
    State& state = *_state;
    // OnCreated may have run before the handler could be found, so it is looked up once more here.
    if (!state.vehicleHandler) {
        state.vehicleHandler = FindMenuService<Weapons::VehicleHandler>();
    }
    Player::PlayerVehicleBlueprint* blueprint = nullptr;
    if (!state.vehicleHandler || !state.vehicleHandler->TryGetBlueprint(vehicleId, blueprint) || !blueprint) {
        return;
    }
    ShardedArmoryConfig::Config* config = ShardedArmoryConfig::Find();
    const Player::VehicleUpgradeConfigurationData* upgrades = ShardedArmoryConfig::UpgradeData(config, vehicleId);
    const Load::VehicleUnlockConfigurationData* unlock = ShardedArmoryConfig::Unlock(config, vehicleId);
    // Every lookup that can turn the vehicle down comes before the first write to the state.
    // Moving a write above this return would leave the new id beside the old vehicle's texts and
    // stats.
    if (!upgrades || !unlock) {
        return;
    }
    state.vehicleId = vehicleId;
    const std::string description = Core::LocaHelper::GetText(blueprint->DescriptionLocKey());
    auto* vehicles = InfoContainer<Data::VehicleData>();
    // Being unlocked outranks the unlock type: a vehicle of type Access that the player already
    // has is Upgradable, not Accessible. Whatever is neither unlocked nor of type Access stays
    // Purchasable.
    ArmoryShardedVehicleState viewState = ArmoryShardedVehicleState::Purchasable;
    if (vehicles && vehicles->IsUnlocked(vehicleId)) {
        viewState = ArmoryShardedVehicleState::Upgradable;
    } else if (unlock->VehicleUnlockType == Load::VehicleUnlockType::Access) {
        viewState = ArmoryShardedVehicleState::Accessible;
    }
    HandleViewStates(viewState);
    if (ArmoryShardedVehicleDescriptionView* view = _descriptionView.Get()) {
        view->InitView(description, blueprint->AdditionalRewards());
    }
    // Copied: the configuration may be read again while the panel is up.
    state.stats = upgrades->UpgradeTypes;
    // The outer index is the vehicle's level, the inner one the position in state.stats, so both
    // copies must come from the same configuration entry.
    state.levelIncrements.clear();
    for (const Player::VehicleLevelData& level : upgrades->LevelData) {
        state.levelIncrements.push_back(level.IncrementCounts);
    }
    if (StatViewHandler* stats = _statsPanel.Get()) {
        stats->Initialize(vehicleId, state.stats);
    }
    auto* progress = InfoContainer<Data::VehicleProgressData>();
    // Called directly because WatchLevel subscribes to nothing when no level is stored; a vehicle
    // never raised would otherwise keep the previous one's previews.
    UpdateStatPreviews(progress ? progress->GetVehicleLevel(vehicleId) : 0);
    // The previous vehicle's watch is torn down before the new one starts. A handle left alive
    // would go on feeding the old vehicle's level into the new vehicle's increments.
    state.levelWatch->KillAll();
    state.vehicleLevelHandle.Dispose();
    state.watchingLevel = false;
    WatchLevel();
    HandleViewStates(viewState);
}

void ArmoryShardedVehicleInfoPanel::HandleViewStates(ArmoryShardedVehicleState state) {
    bool toggleRow = false;
    bool showStats = false;
    switch (state) {
    case ArmoryShardedVehicleState::Upgradable:
        toggleRow = true;
        showStats = true;
        break;
    case ArmoryShardedVehicleState::Accessible:
        toggleRow = true;
        break;
    case ArmoryShardedVehicleState::Purchasable:
        break;
    default:
        throw std::out_of_range("state");
    }
    // The switch has thrown by now for an unknown value, so a bad state changes nothing on screen.
    SetToggleVisibility(toggleRow);
    // With a toggle the pages switch through its subscription; without one OnToggled has to be
    // called directly. The toggle is set even when its row is hidden, so going from an unlocked
    // vehicle to a purchasable one turns back to the description.
    if (SettingsToggleButton* toggle = _toggle.Get()) {
        toggle->SetIsEnabled(showStats);
    } else {
        OnToggled(showStats);
    }
}

// The present level is the index of the entry that leads to the next one. With five entries, level
// 2 previews entry 2, level 4 the last entry, and level 5 has nothing left to show.
void ArmoryShardedVehicleInfoPanel::UpdateStatPreviews(uint32_t vehicleLevel) {
    State& state = *_state;
    StatViewHandler* stats = _statsPanel.Get();
    if (!stats) {
        return;
    }
    if (vehicleLevel >= state.levelIncrements.size()) {
        stats->HideNextValues();
        return;
    }
    const std::vector<uint32_t>& counts = state.levelIncrements[vehicleLevel];
    // One pair per stat, whatever the length of the counts. With three stats and counts {1, 0} the
    // result is the first stat with 1, the second with 0, and {None, 0} for the third; surplus
    // counts are ignored.
    std::vector<std::pair<EAdsPlacementType, uint32_t>> increments(state.stats.size(),
                                                                   {EAdsPlacementType::None, 0u});
    for (size_t i = 0; i < counts.size() && i < state.stats.size(); ++i) {
        increments[i] = {state.stats[i], counts[i]};
    }
    stats->ShowNextValues(increments);
}

void ArmoryShardedVehicleInfoPanel::SetToggleVisibility(bool visible) {
    SettingsToggleButton* toggle = _toggle.Get();
    if (!toggle) {
        return;
    }
    // The toggle's parent is switched, since in the template that is the row around the button. A
    // toggle at the top of its hierarchy is switched itself.
    engine::Transform* parent = toggle->transform()->parent();
    (parent ? parent->gameObject() : toggle->gameObject())->SetActive(visible);
}

void ArmoryShardedVehicleInfoPanel::OnToggled(bool showStats) {
    if (StatViewHandler* stats = _statsPanel.Get()) {
        stats->gameObject()->SetActive(showStats);
    }
    if (ArmoryShardedVehicleDescriptionView* description = _descriptionView.Get()) {
        description->gameObject()->SetActive(!showStats);
    }
}

namespace {

StatView* BuildStatView(engine::RectTransform* parent) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect("StatView", parent);
    rect->SetSizeDelta(engine::Vector2(600.0f, 90.0f));
    auto* view = rect->gameObject()->AddComponent<StatView>();
    view->_titleLabel = engine::UiFactory::CreateText("_titleLabel", rect, "");
    view->_icon = engine::UiFactory::CreateImage("_icon", rect);
    view->_mainValueLabel = engine::UiFactory::CreateText("_mainValueLabel", rect, "");
    engine::RectTransform* bars = engine::UiFactory::CreateRect("_animatedSliderView", rect);
    auto* sliders = bars->gameObject()->AddComponent<AnimatedSliderView>();
    // The next level's bar lies under the present one.
    engine::Slider* upgraded = engine::UiFactory::CreateSlider("_sliderUpgraded", bars);
    engine::Slider* current = engine::UiFactory::CreateSlider("_sliderCurrent", bars);
    // The list order is the reverse of the creation order: creation decides which bar lies on top,
    // while StatView::SLIDER_CURRENT indexes this list. Changing one must not disturb the other.
    sliders->_sliders.emplace_back(current);
    sliders->_sliders.emplace_back(upgraded);
    view->_animatedSliderView = sliders;
    engine::RectTransform* container = engine::UiFactory::CreateRect("_upgradeContainer", rect);
    view->_upgradeContainer = container;
    view->_upgradeValueLabel = engine::UiFactory::CreateText("_upgradeValueLabel", container, "");
    container->gameObject()->SetActive(false);
    view->_rewardReceiver = engine::UiFactory::CreateRect("_rewardReceiver", rect);
    return view;
}

} // namespace

Lumarth::UIFramework::ScreenInfo ArmoryShardedVehicleInfoPanel::RegisterTemplate(
    engine::Engine& engine, ArmoryShardedVehicleDescriptionView::BundleFill fillBundle,
    void (*buildBundle)(engine::GameObject& list)) {
    const std::string name(TemplateName);
    // Both function pointers are captured by value, so the builder doesn't depend on this call's
    // arguments still being alive when it runs.
    engine.Prefabs().Register(name, [fillBundle, buildBundle](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<ArmoryShardedVehicleInfoPanel>();

        engine::RectTransform* row = engine::UiFactory::CreateRect("_toggleRow", rect);
        row->SetAnchoredPosition(engine::Vector2(420.0f, 500.0f));
        engine::Button* button = engine::UiFactory::CreateButton("_toggle", row, "");
        button->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(240.0f, 80.0f));
        auto* toggle = button->gameObject()->AddComponent<SettingsToggleButton>();
        toggle->toggleButton = button;
        auto* toggleRect = button->GetComponent<engine::RectTransform>();
        toggle->onView = engine::UiFactory::CreateText("onView", toggleRect, "")->gameObject();
        toggle->offView = engine::UiFactory::CreateText("offView", toggleRect, "")->gameObject();
        panel->_toggle = toggle;

        engine::RectTransform* descriptionRect = engine::UiFactory::CreateRect("_descriptionView", rect);
        descriptionRect->SetAnchoredPosition(engine::Vector2(420.0f, 200.0f));
        auto* description = descriptionRect->gameObject()->AddComponent<ArmoryShardedVehicleDescriptionView>();
        description->_description = engine::UiFactory::CreateText("_description", descriptionRect, "");
        engine::RectTransform* bundle = engine::UiFactory::CreateRect("_bundle", descriptionRect);
        bundle->SetAnchoredPosition(engine::Vector2(0.0f, -200.0f));
        // Adds the list's fixed children once, at build time; fillBundle is kept on the view and
        // runs for each vehicle that has extras.
        if (buildBundle) {
            buildBundle(*bundle->gameObject());
        }
        description->_bundle = bundle->gameObject();
        description->_fillBundle = fillBundle;
        panel->_descriptionView = description;

        engine::RectTransform* statsRect = engine::UiFactory::CreateRect("_statsPanel", rect);
        // Same position as the description: the pages overlap, which works because OnToggled
        // leaves one of them active at a time.
        statsRect->SetAnchoredPosition(engine::Vector2(420.0f, 200.0f));
        auto* stats = statsRect->gameObject()->AddComponent<DpmStatsView>();
        engine::RectTransform* layout = engine::UiFactory::CreateRect("statLayout", statsRect);
        stats->statLayout = layout;
        // The view to copy hangs under the panel rather than under statLayout, and is inactive, so
        // it neither shows nor takes a place among the spawned views.
        StatView* prefab = BuildStatView(statsRect);
        prefab->gameObject()->SetActive(false);
        stats->statViewPrefab = prefab;
        panel->_statsPanel = stats;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
