/*
 * Builds the armory's upgrade panel in code and drives it from the signal bus. RegisterTemplate
 * lays out the scroll, the buy button and the video button; AddVehicle adds a selector group and a
 * stat container per vehicle, filed in two maps under the vehicle id. Opening subscribes first and
 * then shows the selected vehicle's pair, which fires a select signal that comes back into
 * SelectUpgrade. That stores the type, and UpdateSelectedState hands it to the selectors, the rows
 * and the button. Closing drops the subscriptions.
 */
#include "game/menus/armory/ArmoryUpgradePanel.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/PlayerVehicleType.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/MetaSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/menus/armory/GetRewardButton.h"
#include "game/menus/armory/UpgradeButton.h"
#include "game/menus/armory/UpgradeSelector.h"
#include "game/menus/armory/UpgradeStats.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "game/menus/main/MenuServices.h"
#include "kit/core/Log.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

using Core::MetaSignals;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;

namespace {

// The text becomes the selector's name and caption, the row's name and part of the title key, so
// renaming an enum member changes all of them.
std::string NameOf(EAdsPlacementType type) {
    return kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
}

// Declared ahead because OnCreated calls it; the definition further down sits in the same unnamed
// namespace, after the helpers it uses.
std::vector<ArmoryUpgradePanel::VehicleUpgrades> ProjectVehicles();

} // namespace

// Maps a selector's place to the 0 to 1 range of a horizontal scroll: of five selectors, index 0
// gives 0, index 2 gives 2 / 4 = 0.5 and index 4 gives 1.
std::optional<float> ArmoryUpgradePanel::ScrollPositionFor(int index, int count) {
    // No match leaves the scroll where it is; a lone selector has nowhere to
    // go but the start (the plain ratio divides by zero there).
    if (index < 0 || index >= count) {
        return std::nullopt;
    }
    if (count == 1) {
        return 0.0f;
    }
    return static_cast<float>(index) / static_cast<float>(count - 1);
}

engine::RectTransform* ArmoryUpgradePanel::UpgradeButton() {
    // Inside the class the plain name means this method, so the component type has to be written
    // with its namespace.
    Menus::UpgradeButton* button = _upgradeButton.Get();
    return button ? button->GetComponent<engine::RectTransform>() : nullptr;
}

// Several vehicles can each have a selector for the same type (both default sets hold
// PointsRevenue), so the active check picks the one in the group now shown. Null when the shown
// vehicle does not offer the type.
engine::RectTransform* ArmoryUpgradePanel::UpgradeSelectorOf(EAdsPlacementType type) {
    for (UpgradeSelector* selector : GetComponentsInChildren<UpgradeSelector>()) {
        if (selector->IsUpgradeType(type) && selector->isActiveAndEnabled()) {
            return selector->GetComponent<engine::RectTransform>();
        }
    }
    return nullptr;
}

// The service pointers may be null; the code that uses them checks first, so the panel still opens
// without them.
void ArmoryUpgradePanel::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.data = FindMenuService<Data::DataManager>();
    state.upgrades = FindMenuService<::UpgradeController>();
    // The template is made before the blueprints load: the shipped panel
    // takes its vehicles when first made.
    if (upgradeStats.empty() && upgradeSelectors.empty()) {
        // Both maps must be empty, so a panel already filled through a VehicleSource does not get
        // a second set of rows and selectors.
        for (const VehicleUpgrades& vehicle : ProjectVehicles()) {
            AddVehicle(*this, vehicle);
        }
    }
}

// The subscriptions come before the first refresh on purpose: UpdateElementsForVehicle chooses the
// starting type by firing SelectUpgradeSignal, and without the handler in place that choice would
// never reach SelectUpgrade.
void ArmoryUpgradePanel::OnOpening() {
    State& state = *_state;
    if (state.bus) {
        state.subscriptions.Add(state.bus->Subscribe<MetaSignals::SelectUpgradeSignal>(
            [this](const MetaSignals::SelectUpgradeSignal& signal) { SelectUpgrade(signal.UpgradeType); }));
        state.subscriptions.Add(
            state.bus->Subscribe<Core::CurrencyChangedSignal>([this] { UpdateSelectedState(true); }));
        state.subscriptions.Add(state.bus->Subscribe<Core::UpgradeLvlChangedSignal>(
            [this](const Core::UpgradeLvlChangedSignal& signal) { OnStatUpgrade(signal); }));
        state.subscriptions.Add(state.bus->Subscribe<MetaSignals::VehicleSwappedSignal>(
            [this](const MetaSignals::VehicleSwappedSignal& signal) {
                // A preview does not change the panel; only a real swap switches the rows and
                // selectors.
                if (!signal.IsPreview) {
                    UpdateElementsForVehicle();
                }
            }));
    }
    UpdateElementsForVehicle();
    // Paints the current type even when no select signal came back, as with no bus or no stat rows
    // for the vehicle.
    UpdateSelectedState(true);
}

void ArmoryUpgradePanel::OnOpened() {
    if (_state->bus) {
        _state->bus->Fire(Core::ArmoryOpenedSignal{});
    }
}

// The handlers capture this panel, and OnOpening adds a new set each time; clearing here keeps a
// reopened panel from handling a signal twice.
void ArmoryUpgradePanel::OnClosing() { _state->subscriptions.Clear(); }

// Hides every vehicle's rows and selectors, then shows the selected vehicle's. Rows and selectors
// are looked up separately, so one can appear when the other is missing. It ends by selecting the
// first type of the new rows, since the old type may not exist on this vehicle.
void ArmoryUpgradePanel::UpdateElementsForVehicle() {
    for (auto& [id, stats] : upgradeStats) {
        if (UpgradeStats* container = stats.Get()) {
            container->gameObject()->SetActive(false);
        }
    }
    for (auto& [id, group] : upgradeSelectors) {
        if (engine::GameObject* selectors = group.Get()) {
            selectors->SetActive(false);
        }
    }
    State& state = *_state;
    const Data::VehicleData* vehicles = state.data ? state.data->Find<Data::VehicleData>() : nullptr;
    const std::string vehicleId = vehicles && vehicles->SelectedVehicleId ? *vehicles->SelectedVehicleId : "";
    // A vehicle the panel has no rows or selectors for is an asset fault: the
    // panel says so and shows what it has, rather than stopping half-way.
    auto stats = upgradeStats.find(vehicleId);
    if (stats != upgradeStats.end() && stats->second.Get()) {
        // UpdateSelectedState, OnStatUpgrade and CurrentStatsContainer all work on this reference,
        // so it has to follow the container that is visible.
        _upgradeStats = stats->second;
        _upgradeStats->gameObject()->SetActive(true);
    } else {
        kit::Log::Error("ArmoryUpgradePanel: no stat rows for the vehicle \"" + vehicleId + "\"");
        // Cleared so that later refreshes do not paint the hidden rows of the vehicle shown
        // before.
        _upgradeStats = nullptr;
    }
    auto group = upgradeSelectors.find(vehicleId);
    if (group != upgradeSelectors.end() && group->second.Get()) {
        engine::GameObject* selectors = group->second.Get();
        // Activated before its children are gathered: the search below does not ask for inactive
        // ones, so a group still hidden would yield an empty list.
        selectors->SetActive(true);
        _selectors.clear();
        for (UpgradeSelector* selector : selectors->GetComponentsInChildren<UpgradeSelector>()) {
            _selectors.emplace_back(selector);
        }
        _selectorsSet = true;
        if (engine::ScrollRect* scroll = _selectorsScroll.Get()) {
            // The scroll moves the shown group from now on, and SelectUpgrade counts selectors
            // under this content, so its positions concern this vehicle alone.
            scroll->content = selectors->GetComponent<engine::RectTransform>();
        }
    } else {
        kit::Log::Error("ArmoryUpgradePanel: no upgrade selectors for the vehicle \"" + vehicleId + "\"");
    }
    // The first type is chosen through the bus, on the same path as any other selection; the
    // handler from OnOpening turns it into a SelectUpgrade call.
    if (_upgradeStats.Get() && state.bus) {
        state.bus->Fire(MetaSignals::SelectUpgradeSignal(_upgradeStats->First()));
    }
}

// Pushes the selected type to everything that displays it. With updateStats false the stat rows
// are left alone, for a caller that updates them itself.
void ArmoryUpgradePanel::UpdateSelectedState(bool updateStats) {
    // Fallback for when no vehicle's group has been found yet: it takes every selector in the
    // panel, inactive ones included. Once the flag is set the list is reused until
    // UpdateElementsForVehicle finds a group and replaces it.
    if (!_selectorsSet) {
        _selectors.clear();
        for (UpgradeSelector* selector : GetComponentsInChildren<UpgradeSelector>(true)) {
            _selectors.emplace_back(selector);
        }
        _selectorsSet = true;
    }
    for (const engine::Ref<UpgradeSelector>& selector : _selectors) {
        if (UpgradeSelector* shown = selector.Get()) {
            shown->Show(_selectedUpgradeType);
        }
    }
    if (updateStats) {
        if (UpgradeStats* stats = _upgradeStats.Get()) {
            stats->Show(_selectedUpgradeType, false);
        }
    }
    if (Menus::UpgradeButton* button = _upgradeButton.Get()) {
        button->Show(_selectedUpgradeType);
    }
}

// Scrolls to the type's selector, stores the type, repaints, then decides whether the two buttons
// may show. It stores the type even if no selector matches.
void ArmoryUpgradePanel::SelectUpgrade(EAdsPlacementType type) {
    if (engine::ScrollRect* scroll = _selectorsScroll.Get()) {
        std::vector<UpgradeSelector*> selectors;
        if (engine::RectTransform* content = scroll->content.Get()) {
            selectors = content->gameObject()->GetComponentsInChildren<UpgradeSelector>();
        }
        int index = 0;
        const int count = static_cast<int>(selectors.size());
        // Stops at the first match. With none, index ends equal to count, which ScrollPositionFor
        // answers with no position, so the scroll stays put. The bounds test comes first to keep
        // the access in range.
        while (index < count && !selectors[static_cast<size_t>(index)]->IsUpgradeType(type)) {
            ++index;
        }
        if (const std::optional<float> position = ScrollPositionFor(index, count)) {
            // A scroll still running from an earlier selection is stopped first, otherwise two
            // tweens would pull the same position towards different ends.
            kit::Tweens::Kill(scroll);
            engine::UiTweens::DOHorizontalNormalizedPos(scroll, *position, ScrollDuration);
        }
    }
    // Stored before the refresh, which reads the field and not the argument.
    _selectedUpgradeType = type;
    UpdateSelectedState(true);
    // At the top level there is nothing left to buy, so both buttons go. Without an upgrade
    // controller the type counts as not maxed and the buy button stays.
    const bool max = _state->upgrades && _state->upgrades->IsUpgradeMaxLevel(type);
    if (Menus::UpgradeButton* button = _upgradeButton.Get()) {
        button->gameObject()->SetActive(!max);
    }
    if (GetRewardButton* video = _rvUpgradeButton.Get()) {
        video->gameObject()->SetActive(!max && GetRewardButton::IsAvailable());
    }
}

// The marks and the button are repainted for the selected type, while the container is told which
// type gained the level. The two may differ, so the rows are not redrawn through Show here.
void ArmoryUpgradePanel::OnStatUpgrade(const Core::UpgradeLvlChangedSignal& signal) {
    UpdateSelectedState(false);
    if (UpgradeStats* stats = _upgradeStats.Get()) {
        stats->OnUpgrade(signal.UpgradeType);
    }
}

namespace {

engine::RectTransform* Child(const char* name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

// Default types for a blueprint that lists none. Every kind except HipperCruiser gets the torpedo
// set, so a new gun-armed kind needs its own branch. The order of the list is the order of the
// selectors and rows on screen.
std::vector<EAdsPlacementType> TypesOfKind(Player::PlayerVehicleType kind) {
    if (kind == Player::PlayerVehicleType::HipperCruiser) {
        return {EAdsPlacementType::GunDamage, EAdsPlacementType::GunReload, EAdsPlacementType::GunAccuracy,
                EAdsPlacementType::PointsRevenue};
    }
    return {EAdsPlacementType::TorpedoDamage, EAdsPlacementType::TorpedoReload, EAdsPlacementType::TorpedoSpeed,
            EAdsPlacementType::PointsRevenue, EAdsPlacementType::Zoom};
}

// Seconds for the reloads; the rest print bare.
std::vector<UpgradeStat::DisplayUnit> DisplayUnits() {
    return {{EAdsPlacementType::TorpedoReload, "{0}s", 1.0f},
            {EAdsPlacementType::GunReload, "{0}s", 1.0f}};
}

// Returns an empty list when there is no vehicle handler, in which case OnCreated adds nothing.
std::vector<ArmoryUpgradePanel::VehicleUpgrades> ProjectVehicles() {
    std::vector<ArmoryUpgradePanel::VehicleUpgrades> found;
    auto* handler = FindMenuService<Weapons::VehicleHandler>();
    if (!handler) {
        return found;
    }
    for (const auto& blueprint : handler->Blueprints()) {
        // The types are held in the entry's own vector, so filling in the defaults below leaves
        // the blueprint unchanged.
        ArmoryUpgradePanel::VehicleUpgrades vehicle{blueprint->Identifier(), blueprint->ObjectData().UpgradeTypes};
        if (vehicle.types.empty()) {
            vehicle.types = TypesOfKind(blueprint->PlayerVehicleType());
        }
        found.push_back(std::move(vehicle));
    }
    return found;
}

} // namespace

// Creates one selector and one stat row per type, then files both parents under the vehicle id.
// The panel's scroll and buy button must already be set, because they are read here. Call it once
// per id: a second call points the maps at new objects and leaves the earlier ones in the scene,
// out of reach of UpdateElementsForVehicle.
void ArmoryUpgradePanel::AddVehicle(ArmoryUpgradePanel& panel, const VehicleUpgrades& vehicle) {
    engine::ScrollRect* scroll = panel._selectorsScroll.Get();
    // Without a scroll or a viewport the selectors hang directly from the panel.
    engine::Transform* viewport = scroll && scroll->viewport.Get() ? scroll->viewport.Get() : panel.transform();
    engine::RectTransform* group = engine::UiFactory::CreateRect("_selectors_" + vehicle.vehicleId, viewport);
    // Hung from the viewport's left edge, as a side scroll's content is.
    group->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
    group->SetPivot(engine::Vector2(0.0f, 0.5f));
    group->SetAnchoredPosition(engine::Vector2(0.0f));
    // Each type gets a slot 200 wide: four types make 800, and five make 1000, the width
    // RegisterTemplate gives the scroll.
    group->SetSizeDelta(engine::Vector2(200.0f * static_cast<float>(vehicle.types.size()), 140.0f));
    engine::RectTransform* stats =
        Child(("_stats_" + vehicle.vehicleId).c_str(), panel.transform(), engine::Vector2(900.0f, 600.0f),
              engine::Vector2(0.0f, -250.0f));
    auto* container = stats->gameObject()->AddComponent<UpgradeStats>();
    // Null if the buy button has not been assigned yet, since it is read once, here.
    container->_upgradeButtonRect = panel.UpgradeButton();
    // Side by side from the group's left edge (positions are from its centre).
    float x = 100.0f - 100.0f * static_cast<float>(vehicle.types.size());
    // Rows go down in steps of 110 from the container's centre: 240, 130, 20, -90, -200. The fifth
    // ends at -250, inside the lower edge at -300.
    float y = 240.0f;
    for (EAdsPlacementType type : vehicle.types) {
        const std::string name = NameOf(type);
        engine::Button* button = engine::UiFactory::CreateButton(name, group, name);
        auto* rect = button->GetComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(180.0f, 120.0f));
        // With four types x starts at 100 - 400 = -300 and runs -100, 100, 300. Buttons 180 wide
        // in slots of 200 leave gaps of 20, and 10 at either end.
        rect->SetAnchoredPosition(engine::Vector2(x, 0.0f));
        x += 200.0f;
        auto* selector = button->gameObject()->AddComponent<UpgradeSelector>();
        selector->_upgradeType = type;
        selector->_button = button;
        selector->_buttonText = button->GetComponentInChildren<engine::Text>();
        // Rebuilt on each pass, so it captures the current button's rect. The marks are bare child
        // rects that the selector receives as objects.
        auto mark = [rect](const char* markName) {
            engine::RectTransform* markRect = engine::UiFactory::CreateRect(markName, rect);
            return markRect->gameObject();
        };
        selector->_canUpgrade = mark("_canUpgrade");
        selector->_selected = mark("_selected");
        selector->_selectorMask = mark("_selectorMask");
        selector->_idleMask = mark("_idleMask");

        engine::RectTransform* row = Child(name.c_str(), stats, engine::Vector2(880.0f, 100.0f), engine::Vector2(0.0f, y));
        y -= 110.0f;
        // The row takes taps: a pointer down selects its type.
        row->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
        auto* stat = row->gameObject()->AddComponent<UpgradeStat>();
        stat->_upgradeType = type;
        // Each row gets the whole table, whatever its own type; only the two reload types have an
        // entry in it.
        stat->_displayUnits = DisplayUnits();
        auto* bars = row->gameObject()->AddComponent<AnimatedSliderView>();
        // The two bars have the same size and place, so they overlap. Their order in _sliders is
        // fixed by this list: the present level at 0, the next at 1.
        for (const char* barName : {"_presentBar", "_nextBar"}) {
            engine::Slider* bar = engine::UiFactory::CreateSlider(barName, row);
            // The bars only display values; a drag must not move them.
            bar->SetInteractable(false);
            auto* barRect = bar->GetComponent<engine::RectTransform>();
            barRect->SetSizeDelta(engine::Vector2(400.0f, 20.0f));
            barRect->SetAnchoredPosition(engine::Vector2(150.0f, -30.0f));
            bars->_sliders.emplace_back(bar);
        }
        stat->_animatedSliderView = bars;
        // The title is given as a key built from the type's name, such as upgrade_GunDamage.
        stat->_titleLabel = engine::UiFactory::CreateText("_titleLabel", row, "upgrade_" + name);
        stat->_icon = engine::UiFactory::CreateImage("_icon", row);
        stat->_mainValueLabel = engine::UiFactory::CreateText("_mainValueLabel", row, "");
        engine::RectTransform* gain = engine::UiFactory::CreateRect("_upgradeContainer", row);
        stat->_upgradeContainer = gain;
        // A child of the gain container, so hiding the container hides the value with it.
        stat->_upgradeValueLabel = engine::UiFactory::CreateText("_upgradeValueLabel", gain, "");
        stat->_rewardReceiver = engine::UiFactory::CreateRect("_rewardReceiver", row);
        container->_stats.emplace_back(stat);
    }
    // Both maps are written for the same id: UpdateElementsForVehicle looks the selected vehicle
    // up in each, and logs an error for the one that lacks it.
    panel.upgradeStats[vehicle.vehicleId] = container;
    panel.upgradeSelectors[vehicle.vehicleId] = group->gameObject();
}

// Registers the builder under TemplateName and returns the screen entry that refers to it. The
// vehicle source is moved into the builder, which keeps it alive for as long as the registry holds
// the builder.
Lumarth::UIFramework::ScreenInfo ArmoryUpgradePanel::RegisterTemplate(engine::Engine& engine, VehicleSource vehicles) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [vehicles = std::move(vehicles)](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchored to all four corners with no extra size, so the panel fills its parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<ArmoryUpgradePanel>();
        engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_selectorsScroll", rect, false);
        auto* scrollRect = scroll->GetComponent<engine::RectTransform>();
        scrollRect->SetSizeDelta(engine::Vector2(1000.0f, 160.0f));
        scrollRect->SetAnchoredPosition(engine::Vector2(0.0f, 250.0f));
        panel->_selectorsScroll = scroll;

        engine::Button* buy = engine::UiFactory::CreateButton("_upgradeButton", rect, "");
        auto* buyRect = buy->GetComponent<engine::RectTransform>();
        buyRect->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
        buyRect->SetAnchoredPosition(engine::Vector2(0.0f, -700.0f));
        auto* upgrade = buy->gameObject()->AddComponent<Menus::UpgradeButton>();
        upgrade->_button = buy;
        upgrade->_buttonImg = buy->GetComponent<engine::Image>();
        upgrade->_priceLabel = engine::UiFactory::CreateText("_priceLabel", buyRect, "");
        upgrade->_isAvailable = buy->gameObject()->AddComponent<engine::CanvasGroup>();
        // Takes the price when the points' resupply flow is on; the buy
        // button drops it otherwise.
        auto* currency = buy->gameObject()->AddComponent<Core::UI::PurchaseButtonCurrency>();
        currency->button = buy;
        currency->priceText = upgrade->_priceLabel;
        upgrade->_purchaseButton = currency;
        engine::Button* video = engine::UiFactory::CreateButton("_adsButton", buyRect, "");
        auto* videoRect = video->GetComponent<engine::RectTransform>();
        videoRect->SetSizeDelta(engine::Vector2(120.0f, 120.0f));
        // The buy button reaches 150 to the right of its centre and this one starts at 220 - 60 =
        // 160, so they sit 10 apart. As its child, it also disappears when SelectUpgrade hides the
        // buy button.
        videoRect->SetAnchoredPosition(engine::Vector2(220.0f, 0.0f));
        auto* ads = video->gameObject()->AddComponent<Core::UI::AdsButton>();
        ads->button = video;
        upgrade->_adsButton = ads;
        panel->_upgradeButton = upgrade;

        engine::Button* points = engine::UiFactory::CreateButton("_rvUpgradeButton", rect, "");
        auto* pointsRect = points->GetComponent<engine::RectTransform>();
        pointsRect->SetSizeDelta(engine::Vector2(200.0f, 120.0f));
        // Placed beside the buy button as a sibling, not inside it, because SelectUpgrade also
        // makes its visibility depend on GetRewardButton::IsAvailable.
        pointsRect->SetAnchoredPosition(engine::Vector2(400.0f, -700.0f));
        auto* bigMoney = points->gameObject()->AddComponent<GetRewardButton>();
        bigMoney->_rewardLabel = engine::UiFactory::CreateText("_rewardLabel", pointsRect, "");
        // A watched video pays the big amount through the video rewards.
        auto* bigMoneyVideo = points->gameObject()->AddComponent<Core::UI::AdsButton>();
        bigMoneyVideo->button = points;
        bigMoneyVideo->SetRewardType(Pellan::PellanKeltaIntegration::EAdsPlacementType::AddBigMoney);
        panel->_rvUpgradeButton = bigMoney;

        // Comes last because AddVehicle reads the scroll and the buy button assigned above. An
        // empty source leaves both maps empty, which is the sign for OnCreated to fetch the
        // vehicles itself.
        if (vehicles) {
            for (const VehicleUpgrades& vehicle : vehicles()) {
                AddVehicle(*panel, vehicle);
            }
        }
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Looked up by name, so this has to follow the registration.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
