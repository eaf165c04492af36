/*
 * Switches the badge's own object on or off according to whether the player can afford something
 * in the armory. Start looks up the services, sets the first state and subscribes to level,
 * currency and unlock signals, each of which runs the whole check again. The check asks the
 * upgrade controller, or goes through the vehicles one by one when the vehicle armory's
 * configuration is active. No result is kept between checks.
 */
#include "game/menus/armory/BadgeArmory.h"

#include "engine/scene/GameObject.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleUpgradeConfigurationData.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/vehicles/VehiclePurchaseConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUpgradeConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ShardsData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleProgressData.h"
#include "game/menus/main/MenuServices.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {

namespace Load = Pellan::PellanKeltaIntegration::Load;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Services that are missing stay null, and the checks then treat what depends on them as not
// affordable.
void BadgeArmory::Inject() {
    Services& services = *_services;
    services.upgrades = FindMenuService<::UpgradeController>();
    services.bus = FindMenuService<kit::SignalBus>();
    services.data = FindMenuService<Data::DataManager>();
    services.vehicles = FindMenuService<Weapons::VehicleHandler>();
}

void BadgeArmory::Start() {
    Inject();
    // Done before the bus is tested, so the badge starts in the right state even without one. It
    // may switch off its own object here; the signal handlers added below still run and can switch
    // it on again.
    UpdateState();
    Services& services = *_services;
    if (!services.bus) {
        return;
    }
    services.subscriptions.Add(services.bus->Subscribe<Core::UpgradeLvlChangedSignal>([this] { UpdateState(); }));
    services.subscriptions.Add(services.bus->Subscribe<Core::CurrencyChangedSignal>([this] { UpdateState(); }));
    services.subscriptions.Add(services.bus->Subscribe<Core::VehicleUnlockedSignal>([this] { UpdateState(); }));
}

// The handlers capture this component, so they must be gone before it is.
void BadgeArmory::OnDestroy() { _services->subscriptions.Clear(); }

void BadgeArmory::UpdateState() { gameObject()->SetActive(CanUpgrade()); }

// Until the configuration exists, has finished loading and marks the vehicle armory active, the
// upgrade controller decides.
bool BadgeArmory::CanUpgrade() const {
    ConfigManager* config = ConfigManager::Instance();
    const bool vehicleArmory =
        config && config->InitFinished() && config->Get<Load::VehicleUpgradeConfiguration>().IsActive;
    if (!vehicleArmory) {
        ::UpgradeController* upgrades = _services->upgrades;
        return upgrades && upgrades->CanUpgrade();
    }
    return CanUpgradeAnyVehicle(*config);
}

// Returns true at the first thing the player can pay for: the next level of an unlocked vehicle or
// a purchase option of a locked one.
bool BadgeArmory::CanUpgradeAnyVehicle(ConfigManager& config) const {
    const Services& services = *_services;
    if (!services.data || !services.vehicles) {
        return false;
    }
    const auto* vehicleData = services.data->Find<Data::VehicleData>();
    const auto* progress = services.data->Find<Data::VehicleProgressData>();
    const auto* currency = services.data->Find<Data::CurrencyData>();
    const auto* shards = services.data->Find<Data::ShardsData>();
    // Only these two are required. Without progress data unlocked vehicles are passed over, but a
    // locked one can still count; without shard data every shard price is out of reach.
    if (!vehicleData || !currency) {
        return false;
    }
    const Load::VehicleUpgradeConfigurationDeserialized& levels =
        config.Get<Load::VehicleUpgradeConfiguration>().GetDeserialized();
    const Load::VehiclePurchaseConfigurationDeserialized& purchases =
        config.Get<Load::VehiclePurchaseConfiguration>().GetDeserialized();
    auto canSpendShards = [shards](const std::string& id, uint32_t amount) {
        return shards && shards->CanSpend(id, static_cast<int32_t>(amount));
    };
    for (const auto& blueprint : services.vehicles->Blueprints()) {
        const std::string id = blueprint->Identifier();
        if (vehicleData->IsUnlocked(id)) {
            const Player::VehicleUpgradeConfigurationData* upgrade = nullptr;
            const auto* level = progress ? progress->TryGetReactiveLevelProperty(id) : nullptr;
            if (!levels.TryGetConfigurationData(id, upgrade) || !upgrade || !level) {
                continue;
            }
            // The current level doubles as the index of the next one: at level 0 the next is
            // LevelData[0]. With two entries, level 2 is past the end, so the vehicle is fully
            // upgraded and is skipped.
            const uint32_t at = level->Value();
            if (at >= upgrade->LevelData.size()) {
                continue;
            }
            const Player::VehicleLevelData& next = upgrade->LevelData[at];
            // A level has one kind of price: a sharded one ignores the points, however many there
            // are.
            const bool affordable = next.IsSharded
                                        ? canSpendShards(next.RequiredShardId, next.RequiredShardAmount)
                                        : currency->CanSpend(Data::CurrencyType::UpgradePoints, next.UpgradePointsCost);
            if (affordable) {
                return true;
            }
            // An unlocked vehicle must not fall through to the purchase options, which are for
            // locked ones.
            continue;
        }
        const Load::VehiclePurchaseConfigurationData* purchase = nullptr;
        if (!purchases.TryGetConfigData(id, purchase) || !purchase) {
            continue;
        }
        // The options are alternatives, so one affordable option is enough. Identifier holds a
        // shard id or a currency name, depending on the purchase type.
        for (const Load::PurchaseOption& option : purchase->PurchaseOptions()) {
            if (option.PurchaseType == Load::PurchaseType::Shard) {
                if (canSpendShards(option.Identifier, option.Cost)) {
                    return true;
                }
            } else if (option.PurchaseType == Load::PurchaseType::Currency) {
                // A currency name that does not parse is skipped.
                const std::optional<uint64_t> type = kit::EnumOf<Data::CurrencyType>().Parse(option.Identifier);
                if (type && currency->CanSpend(static_cast<Data::CurrencyType>(*type), option.Cost)) {
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace Game::Menus
