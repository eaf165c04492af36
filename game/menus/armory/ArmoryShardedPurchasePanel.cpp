/*
 * Shows one vehicle in the armory and offers either its upgrades or the ways to get it. Initialize
 * finds the blueprint and passes the vehicle's lock state to SetPanelState, which drops the old
 * subscriptions, picks the sections and fills them from the configuration and the player's data.
 * While it is locked, an unlock signal for the same vehicle runs SetPanelState again in the
 * unlocked form. WatchProgress keeps the level badge and stars current and may be called
 * repeatedly. RegisterTemplate builds the object tree in code, with the sections switched off
 * until a vehicle is shown.
 */
#include "game/menus/armory/ArmoryShardedPurchasePanel.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationData.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfigurationDeserialized.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ItemUnlockUtility.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/armory/ShardedArmoryConfig.h"
#include "game/menus/main/MenuServices.h"
#include "game/meta/shop/types/OtherReward.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardType.h"
#include "game/meta/shop/types/ShardReward.h"
#include "game/meta/shop/types/VehicleReward.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

namespace {

// Prefers the manager registered as a menu service and falls back to the global instance; the
// result can still be null.
Data::DataManager* Data() {
    Data::DataManager* data = FindMenuService<Data::DataManager>();
    return data ? data : Data::DataManager::Instance();
}

// Gives null both without a data manager and when the manager holds no such container. The callers
// then treat the vehicle as locked, or its levels as 0.
template <class T> T* Container() {
    Data::DataManager* data = Data();
    return data ? data->Find<T>() : nullptr;
}

// An empty text counts as blank, because all_of is true for an empty range. The character is taken
// as unsigned since isspace is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void ArmoryShardedPurchasePanel::OnCreated() {
    _state->bus = FindMenuService<kit::SignalBus>();
    _state->vehicleHandler = FindMenuService<Weapons::VehicleHandler>();
}

void ArmoryShardedPurchasePanel::OnClosed() {
    // The subscriptions call back into this panel, so they must not outlast its time on screen.
    DisposeHandles();
}

// Chooses the vehicle to show. An id without a blueprint changes nothing: the panel keeps the
// vehicle and sections it had.
void ArmoryShardedPurchasePanel::Initialize(const std::string& vehicleId) {
    State& state = *_state;
    // Covers a call made before the services were looked up, or after a lookup that found no
    // handler.
    if (!state.vehicleHandler) {
        OnCreated();
    }
    Player::PlayerVehicleBlueprint* blueprint = nullptr;
    if (!state.vehicleHandler || !state.vehicleHandler->TryGetBlueprint(vehicleId, blueprint) || !blueprint) {
        return;
    }
    state.vehicleBp = blueprint;
    state.currentVehicleId = vehicleId;
    if (_unitName) {
        _unitName->SetText(Core::LocaHelper::GetText(blueprint->RewardCardNameLocKey()));
    }
    auto* vehicles = Container<Data::VehicleData>();
    // Without vehicle data the vehicle is taken as locked.
    SetPanelState(vehicles && vehicles->IsUnlocked(vehicleId));
}

// Lays the panel out for the current vehicle. The upgrade section and the two purchase sections
// exclude each other; for a locked vehicle the later steps can only switch off purchase sections
// that have nothing to offer.
void ArmoryShardedPurchasePanel::SetPanelState(bool isUnlocked) {
    // Comes first because the old handles may belong to another vehicle. It also clears the
    // watching flags, without which WatchProgress would skip the new one.
    DisposeHandles();
    State& state = *_state;
    const std::string id = state.currentVehicleId;
    if (_upgradeSection) {
        _upgradeSection->SetActive(isUnlocked);
    }
    if (_shardedPurchaseSection) {
        _shardedPurchaseSection->SetActive(!isUnlocked);
    }
    if (_iapPurchaseSection) {
        _iapPurchaseSection->SetActive(!isUnlocked);
    }
    ShardedArmoryConfig::Config* config = ShardedArmoryConfig::Find();
    auto* progress = Container<Data::VehicleProgressData>();
    if (_vesselQualityView) {
        const auto* upgrades = ShardedArmoryConfig::Upgrades(config);
        // Missing configuration or progress shows as 0 stars out of 0 instead of leaving the
        // previous vehicle's stars.
        _vesselQualityView->SetUp(upgrades ? upgrades->GetMaximumQualityLevel(id) : 0,
                                  progress ? progress->GetVehicleQualityLevel(id) : 0);
    }
    // Set directly, because a vehicle without a stored level has no property to subscribe to and
    // the badge would keep its old number.
    UpdateLevel(progress ? progress->GetVehicleLevel(id) : 0);
    WatchProgress();
    if (isUnlocked) {
        if (_upgradeSection) {
            // A vehicle never raised has its level stored only with its
            // first bought level: the badge and stars are watched from then.
            _upgradeSection->OnLevelBought = [this] { WatchProgress(); };
            _upgradeSection->Initialize(id);
        }
        return;
    }
    // A vehicle that is not accessible yet keeps its name, level and stars on show, but neither
    // way to buy it.
    if (!state.vehicleBp || !Meta::ItemUnlockUtility::IsVehicleAccessible(*state.vehicleBp)) {
        if (_shardedPurchaseSection) {
            _shardedPurchaseSection->SetActive(false);
        }
        if (_iapPurchaseSection) {
            _iapPurchaseSection->SetActive(false);
        }
        return;
    }
    // Used twice: the store section sells this product, and the shard purchase below takes its
    // list of rewards from it.
    IapPurchaseButton::ProductPtr product = GetProduct(id);
    if (_iapPurchaseSection) {
        if (product) {
            _iapPurchaseSection->Initialize(product,
                                            Online::PurchasePlacement(Online::PurchaseRequestSource::Armory, ""),
                                            !state.vehicleBp->AdditionalRewards().empty(), GetExtraShardReward());
        } else {
            _iapPurchaseSection->SetActive(false);
        }
    }
    const Load::VehiclePurchaseConfigurationData* purchase = ShardedArmoryConfig::Purchase(config, id);
    // Without a purchase entry only the shard section goes; a store section filled above stays.
    if (!purchase) {
        if (_shardedPurchaseSection) {
            _shardedPurchaseSection->SetActive(false);
        }
        return;
    }
    // What the shard purchase hands over. With a store product it is that product's vehicle and
    // other rewards, leaving out the remaining kinds; without one it is just the vehicle.
    ShardedPurchaseButton::RewardList items;
    if (product) {
        for (const std::shared_ptr<Meta::Shop::RewardData>& reward : product->AllRewards()) {
            if (std::dynamic_pointer_cast<Meta::Shop::OtherReward>(reward) ||
                std::dynamic_pointer_cast<Meta::Shop::VehicleReward>(reward)) {
                items.push_back(reward);
            }
        }
    } else {
        items.push_back(std::make_shared<Meta::Shop::VehicleReward>(id, 1));
    }
    // The first option paid in shards wins. If there is none, option keeps its default values, and
    // a blank identifier hides the section below.
    Load::PurchaseOption option;
    for (const Load::PurchaseOption& candidate : purchase->PurchaseOptions()) {
        if (candidate.PurchaseType == Load::PurchaseType::Shard) {
            option = candidate;
            break;
        }
    }
    if (_shardedPurchaseSection) {
        if (IsBlank(option.Identifier)) {
            _shardedPurchaseSection->SetActive(false);
        } else {
            Pellan::PellanKeltaIntegration::AnalyticsDictionary context;
            context.emplace_back("boat_id", id);
            // The items and the context are moved into the section, so neither may be used after
            // this call.
            _shardedPurchaseSection->Initialize(option.Identifier, option.Cost, std::move(items),
                                                AnalyticsPlacement(Placement::core_boat, std::nullopt,
                                                                   std::string("new_unit")),
                                                std::move(context));
        }
    }
    if (state.bus) {
        state.vehicleUnlockStream =
            state.bus->Subscribe<Core::VehicleUnlockedSignal>([this](const Core::VehicleUnlockedSignal& signal) {
                // Unlocks of other vehicles are ignored. For this one the panel is laid out again
                // with the upgrade section.
                if (signal.Identifier == _state->currentVehicleId) {
                    SetPanelState(true);
                }
            });
    }
}

// Subscribes to the stored level and star count as soon as they exist. Each has its own flag, so a
// repeated call adds only what is still missing and never a second subscription.
void ArmoryShardedPurchasePanel::WatchProgress() {
    State& state = *_state;
    auto* progress = Container<Data::VehicleProgressData>();
    if (!progress) {
        return;
    }
    if (!state.watchingLevel) {
        // Null while no level is stored. The flag then stays false and the next call tries again:
        // for a vehicle never raised, the first call finds nothing and the one after its first
        // bought level subscribes.
        if (const auto* level = progress->TryGetReactiveLevelProperty(state.currentVehicleId)) {
            state.watchingLevel = true;
            state.levelChangeHandle = level->Subscribe([this](uint32_t value) { UpdateLevel(value); });
        }
    }
    if (!state.watchingQuality) {
        // The same for the stars, independent of the level: one may be stored while the other is
        // not.
        if (const auto* quality = progress->TryGetReactiveQualityLevelProperty(state.currentVehicleId)) {
            state.watchingQuality = true;
            state.qualityLevelChangeHandle =
                quality->Subscribe([this](uint32_t value) { UpdateQualityLevel(value); });
        }
    }
}

// Finds the store product that sells this vehicle, or null if the products are missing or none
// fits.
IapPurchaseButton::ProductPtr ArmoryShardedPurchasePanel::GetProduct(const std::string& id) {
    const Load::PurchaseConfigDeserialized* products = ShardedArmoryConfig::Products(ShardedArmoryConfig::Find());
    if (!products) {
        return nullptr;
    }
    for (const auto& product :
         products->GetProductsContaining(Meta::Shop::RewardIdentifier(Meta::Shop::RewardType::Submarine, id))) {
        // Exactly one vehicle reward is required, so a bundle of two vehicles is passed over even
        // though it contains this one. The first product that fits is taken.
        if (product && product->GetRewards<Meta::Shop::VehicleReward>().size() == 1) {
            return product;
        }
    }
    return nullptr;
}

// Adds up the shards needed for the first three sharded levels, one reward per shard id. If those
// levels ask for 10 of A, 20 of A and 5 of B, the result is 30 of A and 5 of B. No upgrade data
// gives an empty list.
ShardedPurchaseButton::RewardList ArmoryShardedPurchasePanel::GetExtraShardReward() const {
    const Player::VehicleUpgradeConfigurationData* data =
        ShardedArmoryConfig::UpgradeData(ShardedArmoryConfig::Find(), _state->currentVehicleId);
    if (!data) {
        return {};
    }
    // A list and not a map, so the rewards keep the order in which the shard ids first appear. At
    // most three entries can arise, hence the linear search.
    std::vector<std::pair<std::string, int32_t>> totals;
    totals.reserve(4);
    int sharded = 0;
    for (const Player::VehicleLevelData& level : data->LevelData) {
        // Levels without shards are skipped and do not count towards the three.
        if (!level.IsSharded) {
            continue;
        }
        auto found = std::find_if(totals.begin(), totals.end(),
                                  [&level](const auto& entry) { return entry.first == level.RequiredShardId; });
        if (found == totals.end()) {
            totals.emplace_back(level.RequiredShardId, static_cast<int32_t>(level.RequiredShardAmount));
        } else {
            found->second += static_cast<int32_t>(level.RequiredShardAmount);
        }
        // Counts levels, not shard ids: three levels that share one id end the loop just as three
        // different ones do.
        if (++sharded == 3) {
            break;
        }
    }
    ShardedPurchaseButton::RewardList rewards;
    for (const auto& [shardId, amount] : totals) {
        rewards.push_back(std::make_shared<Meta::Shop::ShardReward>(shardId, amount));
    }
    return rewards;
}

void ArmoryShardedPurchasePanel::UpdateLevel(uint32_t level) {
    if (_vesselLevelView) {
        // Stored levels start at 0 and the badge at 1, so a vehicle never raised shows 1 and a
        // stored 4 shows 5.
        _vesselLevelView->Show(static_cast<int>(level) + 1);
    }
}

void ArmoryShardedPurchasePanel::UpdateQualityLevel(uint32_t qualityLevel) {
    if (_vesselQualityView) {
        // Stars are passed on as stored, without the shift by one that the level gets, so 0 means
        // no star.
        _vesselQualityView->SetStarLevel(qualityLevel);
    }
}

// Null without an upgrade section, so callers have to check the result.
engine::RectTransform* ArmoryShardedPurchasePanel::UpgradeButton() {
    return _upgradeSection ? _upgradeSection->UpgradeButton() : nullptr;
}

void ArmoryShardedPurchasePanel::MakeUpgradeFree() {
    if (_upgradeSection) {
        _upgradeSection->MakeUpgradeFree();
    }
}

// Ends the watching of the current vehicle. The flags must be reset together with the handles: a
// flag left true would make WatchProgress believe a disposed subscription is still running.
void ArmoryShardedPurchasePanel::DisposeHandles() {
    State& state = *_state;
    state.vehicleUnlockStream.Dispose();
    state.levelChangeHandle.Dispose();
    state.qualityLevelChangeHandle.Dispose();
    state.watchingLevel = false;
    state.watchingQuality = false;
}

namespace {

// Makes an empty area of 900 by 300 at the given height, centred sideways by its x of 0.
engine::GameObject* Section(const std::string& name, engine::RectTransform* parent, float y) {
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetSizeDelta(engine::Vector2(900.0f, 300.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
    return rect->gameObject();
}

// Puts the view on the slider's own object, with its text as a child, so the bar moves and hides
// as one.
ProgressView* Bar(engine::RectTransform* parent) {
    engine::Slider* slider = engine::UiFactory::CreateSlider("progressView", parent);
    auto* bar = slider->gameObject()->AddComponent<ProgressView>();
    bar->slider = slider;
    bar->progressTMP = engine::UiFactory::CreateText("progressTMP", slider->GetComponent<engine::RectTransform>(), "");
    return bar;
}

// Builds the button with both its looks, normal and free, as separate child objects. Used for the
// upgrade section and for recruiting.
ShardedPurchaseButton* ShardButton(const std::string& name, engine::RectTransform* parent) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, "");
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(300.0f, 120.0f));
    auto* shard = button->gameObject()->AddComponent<ShardedPurchaseButton>();
    shard->button = button;
    shard->costTMP = engine::UiFactory::CreateText("costTMP", rect, "");
    shard->shardImage = engine::UiFactory::CreateImage("shardImage", rect);
    shard->normalStateObject = engine::UiFactory::CreateRect("normalStateObject", rect)->gameObject();
    shard->freeStateObject = engine::UiFactory::CreateRect("freeStateObject", rect)->gameObject();
    return shard;
}

} // namespace

// Registers the panel's object tree and connects each component to the parts it drives. A part
// left unconnected here would be null in the panel, whose methods skip a section or view that is
// not there.
Lumarth::UIFramework::ScreenInfo ArmoryShardedPurchasePanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Stretches the root over its parent.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<ArmoryShardedPurchasePanel>();
        panel->_unitName = engine::UiFactory::CreateText("_unitName", rect, "");
        engine::RectTransform* levelRect = engine::UiFactory::CreateRect("_vesselLevelView", rect);
        auto* level = levelRect->gameObject()->AddComponent<Core::UI::LevelUI>();
        level->_levelLabel = engine::UiFactory::CreateText("_levelLabel", levelRect, "");
        panel->_vesselLevelView = level;
        panel->_vesselQualityView = QualityStarsView::Create(rect, "_vesselQualityView");

        // The upgrade section of an unlocked vehicle.
        engine::GameObject* upgradeObject = Section("_upgradeSection", rect, -500.0f);
        auto* upgradeRect = upgradeObject->GetComponent<engine::RectTransform>();
        auto* upgrade = upgradeObject->AddComponent<VehicleUpgradeSection>();
        // The section's own object serves as its panel object, so hiding the panel hides the whole
        // section.
        upgrade->_upgradePanelObject = upgradeObject;
        upgrade->_progressView = Bar(upgradeRect);
        upgrade->_shardedPurchaseButton = ShardButton("_shardedPurchaseButton", upgradeRect);
        engine::Button* points = engine::UiFactory::CreateButton("_purchaseButtonCurrency", upgradeRect, "");
        auto* currency = points->gameObject()->AddComponent<Core::UI::PurchaseButtonCurrency>();
        // Placed 200 lower than the shard button's default position, so the two do not cover each
        // other.
        points->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(0.0f, -200.0f));
        currency->button = points;
        currency->priceText = engine::UiFactory::CreateText("priceText", points->GetComponent<engine::RectTransform>(), "");
        upgrade->_purchaseButtonCurrency = currency;
        upgrade->_upgradeVfx = engine::UiFactory::CreateRect("_upgradeVfx", upgradeRect)->gameObject();
        panel->_upgradeSection = upgrade;

        // The shard section of a locked vehicle.
        engine::GameObject* shardObject = Section("_shardedPurchaseSection", rect, -400.0f);
        // The shard section at -400 and the store section at -750 can be shown together: they lie
        // 350 apart and are 300 high, which leaves 50 between them. The upgrade section at -500
        // would overlap both, but it is shown only when they are not.
        auto* shardRect = shardObject->GetComponent<engine::RectTransform>();
        auto* shard = shardObject->AddComponent<ShardedPurchaseSection>();
        shard->mainParent = shardObject;
        shard->_shardThumbnail = engine::UiFactory::CreateImage("_shardThumbnail", shardRect);
        shard->progressView = Bar(shardRect);
        // The panels for getting more shards and for recruiting are separate objects, so the
        // section can switch between them.
        engine::RectTransform* getMore = engine::UiFactory::CreateRect("_getMorePanelObject", shardRect);
        shard->_getMorePanelObject = getMore->gameObject();
        shard->_getMoreButton = engine::UiFactory::CreateButton("_getMoreButton", getMore, "");
        engine::RectTransform* recruit = engine::UiFactory::CreateRect("_recruitPanelObject", shardRect);
        recruit->SetAnchoredPosition(engine::Vector2(0.0f, -200.0f));
        shard->_recruitPanelObject = recruit->gameObject();
        shard->_recruitButton = ShardButton("_recruitButton", recruit);
        panel->_shardedPurchaseSection = shard;

        // The store section of a locked vehicle.
        engine::GameObject* storeObject = Section("_iapPurchaseSection", rect, -750.0f);
        auto* storeRect = storeObject->GetComponent<engine::RectTransform>();
        auto* store = storeObject->AddComponent<IapPurchaseSection>();
        store->mainParent = storeObject;
        store->_bundleList = engine::UiFactory::CreateRect("_bundleList", storeRect)->gameObject();
        engine::Button* buy = engine::UiFactory::CreateButton("_purchaseButton", storeRect, "");
        auto* iap = buy->gameObject()->AddComponent<IapPurchaseButton>();
        iap->button = buy;
        iap->priceTmp = engine::UiFactory::CreateText("priceTmp", buy->GetComponent<engine::RectTransform>(), "");
        store->_purchaseButton = iap;
        panel->_iapPurchaseSection = store;
        // Until a vehicle is shown the panel offers nothing.
        upgradeObject->SetActive(false);
        // SetPanelState switches the sections on again, each according to the vehicle's lock
        // state.
        shardObject->SetActive(false);
        storeObject->SetActive(false);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Read back after the registration above, which has to exist under this name first.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
