/*
 * Turns a list of vehicle blueprints into a row of tappable selectors and keeps it in step with
 * the player's data until the panel closes. Initialize filters and sorts the list, then passes
 * each blueprint to CreateVehicleSelector, which an unlock signal reaches too, so the duplicate
 * and access checks hold on both paths. The selectors, their row order and their data
 * subscriptions are kept under the vehicle's id, filled in one method and emptied together. A tap
 * on a selectable vehicle just sends a swap request; the mark moves when the swapped signal
 * arrives.
 */
#include "game/menus/armory/ArmoryShardedVehicleSelectionPanel.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfigurationDeserialized.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/events/timed/types/IRewardCalendarScreenController.h"
#include "game/menus/armory/ArmoryRoutes.h"
#include "game/menus/armory/ShardedArmoryConfig.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

using Core::MetaSignals;
using Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData;
using Pellan::PellanKeltaIntegration::Load::VehicleUnlockType;

namespace {

// Scans the enum's reflected entries for an exact name match and turns the entry's bits back into
// the enum value. "GatoSubmarine" yields its type, while "Dinghy" matches no entry and yields
// nullopt, which Initialize takes as the sign to leave the vehicle out.
std::optional<Player::PlayerVehicleType> VehicleTypeOf(const std::string& id) {
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<Player::PlayerVehicleType>().Entries()) {
        if (entry.name == id) {
            return static_cast<Player::PlayerVehicleType>(entry.bits);
        }
    }
    return std::nullopt;
}

} // namespace

// Looks every service up again on each call, overwriting the earlier pointers. Any of them may
// stay null, so the methods that use them test first. The pointers are borrowed: the panel never
// deletes them.
void ArmoryShardedVehicleSelectionPanel::Inject() {
    State& state = *_state;
    state.signalBus = FindMenuService<kit::SignalBus>();
    state.uiManager = FindMenuService<Core::UIManager>();
    state.vehicleHandler = FindMenuService<Weapons::VehicleHandler>();
    state.dataManager = FindMenuService<Data::DataManager>();
    // The menu services come first; the global instance is the fallback when they hold no data
    // manager.
    if (!state.dataManager) {
        state.dataManager = Data::DataManager::Instance();
    }
    state.config = ShardedArmoryConfig::Find();
}

void ArmoryShardedVehicleSelectionPanel::OnOpening() {
    Inject();
    State& state = *_state;
    // Drops handles left from an earlier opening, so that one signal can't run the same handler
    // twice.
    state.eventHandles.Clear();
    // Without a bus the row can still be built, but it hears of no swaps or unlocks.
    if (!state.signalBus) {
        return;
    }
    // Both lambdas capture this, so their handles must not outlive the panel's time on screen;
    // OnClosed clears them.
    state.eventHandles.Add(state.signalBus->Subscribe<MetaSignals::VehicleSwappedSignal>(
        [this](const MetaSignals::VehicleSwappedSignal& signal) { SetSelected(signal.VehicleId); }));
    state.eventHandles.Add(
        state.signalBus->Subscribe<Core::VehicleUnlockedSignal>([this](const Core::VehicleUnlockedSignal& signal) {
            // A locked vehicle may already be in the row, and then just its look changes. One
            // without a selector is created now and lands at the end, whatever its type, because
            // the sort in Initialize is not run again.
            if (ShardedVehicleSelector* selector = FindSelector(signal.Identifier)) {
                selector->SetUnlockState(true);
            } else {
                CreateVehicleSelector(signal.Identifier);
            }
        }));
}

// The signal handlers go first, so none of them can add or look up a selector while the row is
// taken down.
void ArmoryShardedVehicleSelectionPanel::OnClosed() {
    _state->eventHandles.Clear();
    DisposeExistingSelectors();
}

// Takes the list by value because the loop below moves the pointers out of it; the caller's own
// list stays intact. It may be called again on an open panel, and the old row is then replaced
// whole.
void ArmoryShardedVehicleSelectionPanel::Initialize(Blueprints availableVehicles, const std::string& selectedId) {
    State& state = *_state;
    // The row may be filled before OnOpening has run. The data manager stands for all the services
    // here: if it is missing, all of them are looked up.
    if (!state.dataManager) {
        Inject();
    }
    // Needed before the new selectors are made, since CreateVehicleSelector skips an id that is
    // still in the map and would leave the old selector in its old place.
    if (state.built) {
        DisposeExistingSelectors();
    }
    // An id that names no vehicle type cannot be placed in the row: it is
    // left out, and the others still are shown.
    std::vector<std::pair<Player::PlayerVehicleType, std::shared_ptr<Player::PlayerVehicleBlueprint>>> sorted;
    sorted.reserve(availableVehicles.size());
    for (std::shared_ptr<Player::PlayerVehicleBlueprint>& blueprint : availableVehicles) {
        if (!blueprint) {
            continue;
        }
        const std::optional<Player::PlayerVehicleType> type = VehicleTypeOf(blueprint->Identifier());
        if (!type) {
            kit::Log::Error("ArmoryShardedVehicleSelectionPanel: \"" + blueprint->Identifier() +
                            "\" is no vehicle type; the row shows the others");
            continue;
        }
        sorted.emplace_back(*type, std::move(blueprint));
    }
    // Compares the types alone, not the blueprint pointers. Being stable, the sort keeps two
    // blueprints of one type in list order, and the second is then dropped by the duplicate check
    // in CreateVehicleSelector.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    state.built = true;
    // Set before the loop, because each new selector compares its id with it to decide whether it
    // starts out marked.
    state.selectedId = selectedId;
    for (const auto& entry : sorted) {
        CreateVehicleSelector(*entry.second);
    }
}

// Used when just an id is known, as in an unlock signal. The handler fills in a pointer to the
// blueprint; if there is no handler or no such blueprint, the row stays as it is and nothing is
// logged.
void ArmoryShardedVehicleSelectionPanel::CreateVehicleSelector(const std::string& vehicleId) {
    Player::PlayerVehicleBlueprint* blueprint = nullptr;
    if (_state->vehicleHandler && _state->vehicleHandler->TryGetBlueprint(vehicleId, blueprint) && blueprint) {
        CreateVehicleSelector(*blueprint);
    }
}

void ArmoryShardedVehicleSelectionPanel::CreateVehicleSelector(const Player::PlayerVehicleBlueprint& vehicleBlueprint) {
    State& state = *_state;
    const std::string id = vehicleBlueprint.Identifier();
    // One selector per id: a second call for the same vehicle does nothing. Without a template
    // there is nothing to copy.
    if (state.vehicleSelectors.contains(id) || !shardedVehicleSelectorPrefab) {
        return;
    }
    // A vehicle with no unlock entry, or one the player may not see, gets no selector. This is
    // silent, and it also applies to a vehicle whose unlock has just been announced.
    const VehicleUnlockConfigurationData* unlock = ShardedArmoryConfig::Unlock(state.config, id);
    if (!unlock || !Meta::ItemUnlockUtility::IsVehicleAccessible(*unlock)) {
        return;
    }
    engine::Transform* parent = vehicleSelectorGroup ? vehicleSelectorGroup.Get() : transform();
    ShardedVehicleSelector* selector = engine::Object::Instantiate(shardedVehicleSelectorPrefab.Get(), parent);
    // The template is kept inactive, so its copy has to be switched on.
    selector->gameObject()->SetActive(true);
    // Keeps the order of the objects on screen equal to that of state.order, which grows at its
    // end too.
    selector->transform()->SetAsLastSibling();
    auto* progress = state.dataManager ? state.dataManager->Find<Data::VehicleProgressData>() : nullptr;
    auto* vehicles = state.dataManager ? state.dataManager->Find<Data::VehicleData>() : nullptr;
    // Missing data falls back to zeros and a locked look: without progress data the level and
    // stars are 0, and without vehicle data the vehicle counts as not unlocked.
    const auto* upgrades = ShardedArmoryConfig::Upgrades(state.config);
    selector->Initialize(vehicleBlueprint.RewardCardNameLocKey(), vehicleBlueprint.RewardsSprites().SharedSprite,
                         progress ? progress->GetVehicleLevel(id) : 0,
                         upgrades ? upgrades->GetMaximumQualityLevel(id) : 0,
                         progress ? progress->GetVehicleQualityLevel(id) : 0, vehicles && vehicles->IsUnlocked(id));
    // Must come before SetSelectionState, which finds the selector through this map and would
    // otherwise do nothing.
    state.vehicleSelectors[id] = selector;
    state.order.push_back(id);
    SetSelectionState(id, id == state.selectedId);
    // The id is captured by value, since the local string is gone when the tap comes.
    selector->OnClicked = [this, id] { OnSelectorClicked(id); };
    kit::CompositeDisposable& handles = state.selectorSubscriptionHandles[id];
    if (progress) {
        // The callbacks hold a Ref and ask it on each change, so a selector that no longer exists
        // is skipped and not written to.
        engine::Ref<ShardedVehicleSelector> live(selector);
        // If the vehicle has no reactive level, the selector keeps the value given to Initialize.
        // The same goes for the quality level below.
        if (const auto* level = progress->TryGetReactiveLevelProperty(id)) {
            handles.Add(level->Subscribe([live](uint32_t value) {
                if (ShardedVehicleSelector* shown = live.Get()) {
                    shown->UpdateLevel(value);
                }
            }));
        }
        if (const auto* quality = progress->TryGetReactiveQualityLevelProperty(id)) {
            handles.Add(quality->Subscribe([live](uint32_t value) {
                if (ShardedVehicleSelector* shown = live.Get()) {
                    shown->UpdateQualityLevel(value);
                }
            }));
        }
    }
}

// Undoes what CreateVehicleSelector set up. For each vehicle the data subscriptions are cleared
// and the tap callback is removed before the object is destroyed, so neither can reach a selector
// on its way out. On an empty row it does nothing, which makes it fine to call on closing and
// again before the next build. The selected id is kept; Initialize sets a new one.
void ArmoryShardedVehicleSelectionPanel::DisposeExistingSelectors() {
    State& state = *_state;
    for (auto& [id, selector] : state.vehicleSelectors) {
        state.selectorSubscriptionHandles[id].Clear();
        if (ShardedVehicleSelector* shown = selector.Get()) {
            shown->OnClicked = nullptr;
            engine::Object::Destroy(shown->gameObject());
        }
    }
    state.vehicleSelectors.clear();
    state.selectorSubscriptionHandles.clear();
    state.order.clear();
}

// Returns null both for an id that was never added and for a selector whose object is gone, so
// callers need one test for the two cases.
ShardedVehicleSelector* ArmoryShardedVehicleSelectionPanel::FindSelector(const std::string& vehicleId) const {
    const auto found = _state->vehicleSelectors.find(vehicleId);
    return found == _state->vehicleSelectors.end() ? nullptr : found->second.Get();
}

std::vector<ShardedVehicleSelector*> ArmoryShardedVehicleSelectionPanel::Selectors() const {
    std::vector<ShardedVehicleSelector*> selectors;
    for (const std::string& id : _state->order) {
        if (ShardedVehicleSelector* selector = FindSelector(id)) {
            selectors.push_back(selector);
        }
    }
    return selectors;
}

// Marks or unmarks a single selector and does not touch the others; SetSelected is the one that
// moves the mark. The selected id is stored just when a selector was found and marked, so an id
// outside the row changes nothing.
void ArmoryShardedVehicleSelectionPanel::SetSelectionState(const std::string& vehicleId, bool isSelected) {
    ShardedVehicleSelector* selector = FindSelector(vehicleId);
    if (!selector) {
        return;
    }
    selector->SetSelectionState(isSelected);
    if (isSelected) {
        _state->selectedId = vehicleId;
    }
}

void ArmoryShardedVehicleSelectionPanel::SetSelected(const std::string& vehicleId) {
    // The old mark has to go first: marking the new vehicle overwrites selectedId, and with it the
    // only record of which selector to unmark. When both ids are equal, the mark is removed and
    // put back.
    if (!_state->selectedId.empty()) {
        SetSelectionState(_state->selectedId, false);
    }
    SetSelectionState(vehicleId, true);
}

// Either asks for a swap or opens the offer, never both. A selectable vehicle without a signal bus
// does nothing at all; it does not fall through to the offer.
void ArmoryShardedVehicleSelectionPanel::OnSelectorClicked(const std::string& vehicleId) {
    if (CanSelectBoatWithPointsPurchase(vehicleId)) {
        if (_state->signalBus) {
            _state->signalBus->Fire(MetaSignals::SwapVehicleRequestSignal(vehicleId));
        }
        return;
    }
    OpenOfferPopup(vehicleId);
}

// True for an unlocked vehicle and also for a locked one whose configuration has SellInArmory set.
// A vehicle with neither, or with no configuration, is false and leads to its offer.
bool ArmoryShardedVehicleSelectionPanel::CanSelectBoatWithPointsPurchase(const std::string& vehicleId) const {
    const State& state = *_state;
    auto* vehicles = state.dataManager ? state.dataManager->Find<Data::VehicleData>() : nullptr;
    if (vehicles && vehicles->IsUnlocked(vehicleId)) {
        return true;
    }
    const auto* vehicle = ShardedArmoryConfig::Vehicle(state.config, vehicleId);
    return vehicle && vehicle->SellInArmory;
}

void ArmoryShardedVehicleSelectionPanel::OpenOfferPopup(const std::string& vehicleId) {
    const VehicleUnlockConfigurationData* unlock = ShardedArmoryConfig::Unlock(_state->config, vehicleId);
    if (!unlock) {
        return;
    }
    // The unlock type decides the destination. The shop opens at its vehicle section as a whole;
    // the two event screens start tasks that nobody here waits for, hence Forget.
    switch (unlock->VehicleUnlockType) {
    case VehicleUnlockType::Regular:
        if (_state->uiManager) {
            _state->uiManager->Open<Meta::Shop::IShopScreen>(
                std::make_shared<Meta::Shop::ShopScreenProperties>(Meta::Shop::ShopSectionType::Vehicle));
        }
        return;
    case VehicleUnlockType::InfiniteOffer:
        ShowBoatBundleInInfiniteOffers().Forget();
        return;
    case VehicleUnlockType::RewardsCalendar:
        ShowRewardCalendarScreen(vehicleId).Forget();
        return;
    case VehicleUnlockType::Access:
    default:
        // Such a vehicle is given by its event only; there is nothing to offer.
        kit::Log::Error("ArmoryShardedVehicleSelectionPanel: \"" + vehicleId +
                        "\" is unlocked by its access alone; no offer opens");
        return;
    }
}

kit::Task<> ArmoryShardedVehicleSelectionPanel::ShowRewardCalendarScreen(const std::string& vehicleId) {
    auto* calendar = FindMenuService<::Game::Events::IRewardCalendarScreenController>();
    // With no calendar controller at hand the caller still gets a finished task, so it can treat
    // both outcomes alike.
    if (!calendar) {
        return kit::Task<>::CompletedTask();
    }
    // The calendar's section lists no reward catalogs yet, so none is known
    // to grant the vehicle: the calendar opens without a focus.
    static_cast<void>(vehicleId);
    return ArmoryRoutes::ShowRewardCalendar(_state->uiManager, this, *calendar, std::nullopt);
}

kit::Task<> ArmoryShardedVehicleSelectionPanel::ShowBoatBundleInInfiniteOffers() {
    auto* offer = FindMenuService<IInfiniteOfferScreenOpener>();
    if (!offer) {
        return kit::Task<>::CompletedTask();
    }
    return ArmoryRoutes::ShowInfiniteOfferFinalReward(_state->uiManager, this, *offer);
}

// Registers the builder that puts the panel together in code, then fetches the template under the
// same name; Register has to come before Get. The selector's fields are wired here because
// CreateVehicleSelector merely copies the template and fills in the vehicle's values.
Lumarth::UIFramework::ScreenInfo ArmoryShardedVehicleSelectionPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<ArmoryShardedVehicleSelectionPanel>();
        // The copies go into this group, while the template button below hangs on the panel's own
        // rect. The group therefore holds nothing but shown selectors, and the last sibling in it
        // is the end of the row.
        engine::RectTransform* group = engine::UiFactory::CreateRect("vehicleSelectorGroup", rect);
        group->SetSizeDelta(engine::Vector2(1000.0f, 220.0f));
        group->SetAnchoredPosition(engine::Vector2(0.0f, 700.0f));
        panel->vehicleSelectorGroup = group;

        // The selector copied for every vehicle; the template itself stays hidden.
        engine::Button* button = engine::UiFactory::CreateButton("ShardedVehicleSelector", rect, "");
        auto* buttonRect = button->GetComponent<engine::RectTransform>();
        buttonRect->SetSizeDelta(engine::Vector2(180.0f, 200.0f));
        auto* selector = button->gameObject()->AddComponent<ShardedVehicleSelector>();
        selector->_button = button;
        selector->_vehicleImage = button->GetComponent<engine::Image>();
        selector->vehicleNameTMP = engine::UiFactory::CreateText("vehicleNameTMP", buttonRect, "");
        engine::RectTransform* mark = engine::UiFactory::CreateRect("_selected", buttonRect);
        selector->_selected = mark->gameObject();
        engine::RectTransform* lock = engine::UiFactory::CreateRect("_lockedIcon", buttonRect);
        selector->_lockedIcon = lock->gameObject();
        engine::RectTransform* levelRect = engine::UiFactory::CreateRect("_unitLevel", buttonRect);
        auto* level = levelRect->gameObject()->AddComponent<Core::UI::LevelUI>();
        level->_levelLabel = engine::UiFactory::CreateText("_levelLabel", levelRect, "");
        selector->_unitLevel = level;
        selector->_unitQuality = QualityStarsView::Create(buttonRect, "_unitQuality");
        // Counterpart of the SetActive(true) that each copy receives in CreateVehicleSelector.
        button->gameObject()->SetActive(false);
        panel->shardedVehicleSelectorPrefab = selector;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
