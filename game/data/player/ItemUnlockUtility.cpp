/*
 * Decides whether a gun, an ammunition type or a vehicle is open to the player. The item overloads
 * ask the stored unlocks first, unless told to ignore them, and then measure the configured
 * requirement against the player's progress. UnlockSources carries the containers and services
 * this needs, and a source that is absent leads to a locked answer wherever it is needed. The
 * overloads that take an item but no sources gather them through UnlockSources::Current.
 */
#include "game/data/player/ItemUnlockUtility.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/weapons/types/BlueprintType.h"
#include "game/battle/weapons/types/IObjectBlueprint.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/vehicles/VehicleConfiguration.h"
#include "game/data/config/sections/vehicles/VehicleUnlockConfiguration.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/config/sections/weapons/WeaponConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/VehicleData.h"
#include "game/events/leagues/types/ILeaguesPlayerData.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IEventValidator.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"
#include "kit/core/Log.h"
#include "kit/core/MainLoop.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::FeatureType;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::UnlockProgress;
using Pellan::PellanKeltaIntegration::Load::UnlockType;
using Pellan::PellanKeltaIntegration::Load::VehicleConfiguration;
using Pellan::PellanKeltaIntegration::Load::VehicleConfigurationData;
using Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfiguration;
using Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData;
using Pellan::PellanKeltaIntegration::Load::VehicleUnlockType;
using Pellan::PellanKeltaIntegration::Load::WeaponConfiguration;
using Pellan::PellanKeltaIntegration::Load::WeaponConfigurationData;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

constexpr const char* RewardCalendarFeature = "RewardCalendar";

// Marked noreturn so that the functions ending in this call need no return value after their
// switch.
[[noreturn]] void ThrowNotImplemented(UnlockType unlockType) {
    throw std::invalid_argument("Unlock type " + kit::EnumOf<UnlockType>().ToText(static_cast<uint64_t>(unlockType)) +
                                " is not implemented!");
}

// Vehicle unlock types already reported in one engine.
class ReportedVehicleTypes final : public kit::LoopService {
public:
    explicit ReportedVehicleTypes(kit::MainLoop&) {}
    // Held by number, not by vehicle: two vehicles with the same unknown type give one report.
    std::set<int32_t> types;
};

void ReportUnknownVehicleType(const VehicleUnlockConfigurationData& vehicle) {
    const auto type = static_cast<int32_t>(vehicle.VehicleUnlockType);
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        // insert tells in its second member whether the number is new; a repeat returns without
        // logging. With no current loop there is nowhere to remember it, so each call logs.
        if (!loop->Service<ReportedVehicleTypes>().types.insert(type).second) {
            return;
        }
    }
    kit::Log::Error("ItemUnlockUtility: vehicle unlock type " + std::to_string(type) + " of " + vehicle.VehicleId +
                    " is not known; such vehicles are not accessible");
}

// The sections, only once the configuration has started (asking before
// throws; an item read that early counts as locked).
ConfigManager* Ready(const UnlockSources& sources) {
    return sources.config && sources.config->InitFinished() ? sources.config : nullptr;
}

// Gives null when there is no data source, so callers test the pointer before using it.
template <class T> T* Container(const UnlockSources& sources) {
    return sources.data ? sources.data->Find<T>() : nullptr;
}

// A stored unlock settles the question, but a stored lock does not: the requirement is still
// checked. With false stored, rank 3 asked and rank 3 held, the gun is open.
bool IsGunUnlocked(const std::string& id, bool ignoreStoredState, const UnlockSources& sources) {
    if (!ignoreStoredState) {
        if (const auto* guns = Container<Data::GunProgressData>(sources); guns && guns->IsUnlocked(id)) {
            return true;
        }
    }
    ConfigManager* config = Ready(sources);
    const WeaponConfigurationData* gun = nullptr;
    // The order matters: the lookup needs a started configuration, and gun may be read only after
    // the lookup has filled it.
    if (!config || !config->Get<WeaponConfiguration>().GetDeserialized().TryGetConfigData(id, gun) || !gun->Enabled) {
        return false;
    }
    // An enabled gun without a requirement record waits for its stored
    // unlock; a record that asks for nothing is met.
    return gun->UnlockConfiguration && ItemUnlockUtility::CanBeUnlocked(&*gun->UnlockConfiguration, sources);
}

// Works as for guns, except that the requirement comes from the feature unlock section instead of
// the item's own record.
bool IsAmmoUnlocked(const std::string& id, bool ignoreStoredState, const UnlockSources& sources) {
    if (!ignoreStoredState) {
        if (const auto* ammo = Container<Data::PlayerAmmoInventoryData>(sources); ammo && ammo->IsUnlocked(id)) {
            return true;
        }
    }
    ConfigManager* config = Ready(sources);
    if (!config) {
        return false;
    }
    auto& ammunition = config->Get<AmmoConfiguration>().GetDeserialized();
    if (!ammunition.GetConfigFor(id) || !ammunition.IsEnabled(id)) {
        return false;
    }
    // The ammunition's requirement record is its feature entry's first one.
    const std::vector<UnlockConfiguration>* unlocks =
        config->Get<FeaturesUnlockConfiguration>().GetUnlocks(FeatureType::Ammo, id);
    // No list or an empty one means locked, while a first record that asks for nothing means open.
    // The empty test has to come before front, which is undefined on an empty vector.
    return unlocks && !unlocks->empty() && ItemUnlockUtility::CanBeUnlocked(&unlocks->front(), sources);
}

bool IsVehicleUnlocked(const std::string& id, bool ignoreStoredState, const UnlockSources& sources) {
    if (!ignoreStoredState) {
        // Answering here lets a stored unlock count even when the vehicle has no entry in
        // VehicleUnlockConfiguration, which the lookup by id below insists on.
        if (const auto* vehicles = Container<Data::VehicleData>(sources); vehicles && vehicles->IsUnlocked(id)) {
            return true;
        }
    }
    return ItemUnlockUtility::IsVehicleAccessible(id, sources);
}

} // namespace

// Looks everything up anew on each call. The leagues come from the project context, the offer and
// calendar services from the meta context; each pointer starts as null and the users of the result
// test for that.
UnlockSources UnlockSources::Current() {
    UnlockSources sources;
    sources.data = Data::DataManager::Instance();
    sources.config = ConfigManager::Instance();
    Leagues::ILeaguesPlayerData* leagues = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, leagues);
    sources.leagues = leagues;
    ::Game::Shop::IInfiniteOfferEventState* offers = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, offers);
    sources.infiniteOffers = offers;
    Events::IEventValidator* validator = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, validator);
    sources.calendarValidator = validator;
    Events::IEventIdProvider* calendarEvent = nullptr;
    Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Meta, calendarEvent);
    sources.calendarEvent = calendarEvent;
    return sources;
}

// Tells whether a requirement asks for anything at all, not whether the player meets it. Rank 0
// asks for nothing, while chapter 0 with mission 2 does ask for something. A null requirement
// gives false.
bool ItemUnlockUtility::ShouldBeUnlocked(const UnlockConfiguration* requirement) {
    if (requirement == nullptr) {
        return false;
    }
    switch (requirement->UnlockType) {
    case UnlockType::Rank:
        return requirement->UnlockRank != 0;
    case UnlockType::Level:
        return requirement->UnlockLevel != 0;
    case UnlockType::Chapter:
        return requirement->ChapterIndex != 0 || requirement->MissionIndex != 0;
    // League index 0 is still a demand, because the player must have joined a league to meet it.
    case UnlockType::League:
        return true;
    }
    // Reached only by a kind the switch does not list, which is why callers ask IsKnownKind first.
    ThrowNotImplemented(requirement->UnlockType);
}

bool ItemUnlockUtility::CanBeUnlocked(const UnlockConfiguration* requirement) {
    if (requirement == nullptr) {
        return true;
    }
    // The door locks (and reports) a kind it does not know.
    if (requirement->IsKnownKind() && !ShouldBeUnlocked(requirement)) {
        return true;
    }
    // Progression gives the answer here, whereas the overload with sources works it out from the
    // progress container.
    return UnlockProgress::CanBeUnlocked(*requirement);
}

bool ItemUnlockUtility::CanBeUnlocked(const UnlockConfiguration* requirement, const UnlockSources& sources) {
    if (requirement == nullptr) {
        return true;
    }
    // Has to come before ShouldBeUnlocked, which throws on a kind it does not list. An unknown
    // kind is reported and stays locked.
    if (!requirement->IsKnownKind()) {
        UnlockProgress::ReportUnknownKind(requirement->UnlockType);
        return false;
    }
    if (!ShouldBeUnlocked(requirement)) {
        return true;
    }
    const auto* progress = Container<Data::ProgressData>(sources);
    // Once something is asked, a missing progress container means locked.
    return progress && CanBeUnlocked(*requirement, *progress, sources.leagues);
}

// Compares one requirement with the progress given. Unlike the pointer overloads it does not
// filter unknown kinds, so those end in the exception.
bool ItemUnlockUtility::CanBeUnlocked(const UnlockConfiguration& requirement, const Data::ProgressData& progress,
                                      const Leagues::ILeaguesPlayerData* leagues) {
    switch (requirement.UnlockType) {
    case UnlockType::Rank:
        // Rank 0 passes whatever the player holds. Otherwise reaching the rank is enough: with
        // rank 3 asked, 3 passes and 2 does not.
        return requirement.UnlockRank == 0 ||
               static_cast<int64_t>(progress.GetCurrentRank()) >= static_cast<int64_t>(requirement.UnlockRank);
    case UnlockType::Level:
        return requirement.UnlockLevel == 0 ||
               static_cast<int64_t>(progress.Level()) >= static_cast<int64_t>(requirement.UnlockLevel);
    case UnlockType::Chapter: {
        const ChapterSaveData& at = progress.ChapterSaveData;
        // Compares chapter first and mission only within the same chapter. For chapter 2, mission
        // 3, a player at chapter 3, mission 0 passes, one at chapter 2, mission 3 passes, and one
        // at chapter 2, mission 2 does not.
        return at.ChapterIndex > requirement.ChapterIndex ||
               (at.ChapterIndex == requirement.ChapterIndex && at.MissionIndex >= requirement.MissionIndex);
    }
    case UnlockType::League: {
        if (!leagues || !leagues->HasPlayerJoinedLeague()) {
            return false;
        }
        // The higher of the two counts, so dropping to a lower league does not close an item
        // again. With current league 2, highest 4 and league 3 asked, 4 is compared with 3 and
        // passes.
        const int64_t reached = std::max(leagues->CurrentLeagueIndex(), leagues->MaxUnlockedLeagueIndex());
        return reached >= static_cast<int64_t>(requirement.UnlockLeague);
    }
    }
    ThrowNotImplemented(requirement.UnlockType);
}

bool ItemUnlockUtility::CanBeUnlocked(Weapons::BlueprintType itemType, const std::string& id, bool ignoreStoredState,
                                      const UnlockSources& sources) {
    switch (itemType) {
    case Weapons::BlueprintType::Gun:
        return IsGunUnlocked(id, ignoreStoredState, sources);
    case Weapons::BlueprintType::Ammo:
        return IsAmmoUnlocked(id, ignoreStoredState, sources);
    case Weapons::BlueprintType::PlayerVehicle:
        return IsVehicleUnlocked(id, ignoreStoredState, sources);
    // Other blueprint types have no unlock rule here and count as locked.
    default:
        return false;
    }
}

bool ItemUnlockUtility::CanBeUnlocked(Weapons::BlueprintType itemType, const std::string& id, bool ignoreStoredState) {
    return CanBeUnlocked(itemType, id, ignoreStoredState, UnlockSources::Current());
}

bool ItemUnlockUtility::CanBeUnlocked(const Weapons::IObjectBlueprint& item, bool ignoreStoredState) {
    return CanBeUnlocked(item.Type(), item.Identifier(), ignoreStoredState);
}

// Checks in order: a stored unlock, an enabled configuration entry, then whether the vehicle is
// premium. Only a premium vehicle gets as far as its unlock type.
bool ItemUnlockUtility::IsVehicleAccessible(const VehicleUnlockConfigurationData& vehicle,
                                            const UnlockSources& sources) {
    const auto* vehicles = Container<Data::VehicleData>(sources);
    // Comes before the configuration checks, so an unlocked vehicle stays accessible even when it
    // is disabled or the configuration has not started.
    if (vehicles && vehicles->IsUnlocked(vehicle.VehicleId)) {
        return true;
    }
    ConfigManager* config = Ready(sources);
    const VehicleConfigurationData* configured = nullptr;
    if (!config ||
        !config->Get<VehicleConfiguration>().GetDeserialized().TryGetConfigData(vehicle.VehicleId, configured) ||
        !configured->Enabled) {
        return false;
    }
    // A vehicle that is not premium needs only to be enabled; its unlock type is not looked at.
    if (!configured->IsPremium) {
        return true;
    }
    switch (vehicle.VehicleUnlockType) {
    case VehicleUnlockType::Regular:
        // Needs both the vehicle's own sale flag and the unlocked purchase feature for its vehicle
        // type.
        return configured->SellInArmory &&
               config->Get<FeaturesUnlockConfiguration>().IsUnlocked(FeatureType::PurchaseVehicleWithPoints,
                                                                     configured->VehicleType, true);
    case VehicleUnlockType::Access:
        // The accessed state is asked separately from the unlock tested at the top. The null test
        // is needed again because a missing container does not end the method there.
        return vehicles && vehicles->IsAccessed(vehicle.VehicleId);
    case VehicleUnlockType::InfiniteOffer:
        // Access lasts only while an event of this vehicle's own type is running.
        return sources.infiniteOffers && sources.infiniteOffers->IsEventOngoing(vehicle.InfiniteOffersEventType);
    // The running calendar event must be the one the vehicle names: with event 3 running, a
    // vehicle of event 4 stays closed. Both services are tested for null before they are asked.
    case VehicleUnlockType::RewardsCalendar:
        // The validator's "calendar active" stands for the calendar section's
        // switch, which comes with the calendar.
        return config->Get<FeaturesUnlockConfiguration>().IsUnlocked(FeatureType::Meta, RewardCalendarFeature, true) &&
               sources.calendarValidator && sources.calendarEvent && sources.calendarValidator->IsEventValid() &&
               sources.calendarEvent->CurrentEventId() == static_cast<int32_t>(vehicle.RewardCalendarEventId);
    }
    // A number that names no type can come from the content server's file.
    ReportUnknownVehicleType(vehicle);
    return false;
}

bool ItemUnlockUtility::IsVehicleAccessible(const VehicleUnlockConfigurationData& vehicle) {
    return IsVehicleAccessible(vehicle, UnlockSources::Current());
}

bool ItemUnlockUtility::IsVehicleAccessible(const std::string& vehicleId, const UnlockSources& sources) {
    ConfigManager* config = Ready(sources);
    const VehicleUnlockConfigurationData* unlock = nullptr;
    // A vehicle without an entry here is not accessible, since there is no unlock type to judge it
    // by.
    if (!config || !config->Get<VehicleUnlockConfiguration>().GetDeserialized().TryGetConfig(vehicleId, unlock)) {
        return false;
    }
    return IsVehicleAccessible(*unlock, sources);
}

// Uses only the blueprint's identifier and does not check that its type is a vehicle.
bool ItemUnlockUtility::IsVehicleAccessible(const Weapons::IObjectBlueprint& vehicle) {
    return IsVehicleAccessible(vehicle.Identifier(), UnlockSources::Current());
}

} // namespace Game::Meta
