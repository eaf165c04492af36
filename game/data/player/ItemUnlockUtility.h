#pragma once

#include <cstdint>
#include <string>

namespace Pellan::PellanKeltaIntegration::Load {
class UnlockConfiguration;
class VehicleUnlockConfigurationData;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Data {
class DataManager;
class ProgressData;
} // namespace Game::Data
namespace Game::Events {
class IEventIdProvider;
class IEventValidator;
} // namespace Game::Events
namespace Game::Leagues {
class ILeaguesPlayerData;
}
namespace Game::Shop {
class IInfiniteOfferEventState;
}
namespace Game::Weapons {
class IObjectBlueprint;
enum class BlueprintType : uint8_t;
} // namespace Game::Weapons

namespace Game::Meta {

// What the unlock rules read: the player's containers, the configuration, the
// player's place in the leagues, and the meta scene's answers for vehicles
// that events give. A missing source answers "locked" (or "not accessible").
struct UnlockSources {
    Data::DataManager* data = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr;
    const Leagues::ILeaguesPlayerData* leagues = nullptr;
    const ::Game::Shop::IInfiniteOfferEventState* infiniteOffers = nullptr;
    const Events::IEventValidator* calendarValidator = nullptr;
    const Events::IEventIdProvider* calendarEvent = nullptr;

    // The loaded player data, the newest configuration, the league data of
    // the project's container, and the infinite offers and reward calendar
    // of the meta scene's container.
    static UnlockSources Current();
};

// The one place that decides whether a requirement of the progression is met,
// and whether a gun, an ammunition type or a vehicle is unlocked. It reads the
// configuration and the player's progress, so it sits with the player data,
// below both of its callers: the progression and the battle (the gun systems
// make a newly unlocked gun current once). Its lock texts need the shown
// texts, which sit higher: UnlockTexts.
//
// A requirement of a kind outside the four locks its item, with one error per
// kind (UnlockProgress::ReportUnknownKind); only the questions about one bare
// requirement (ShouldBeUnlocked, and the test against a given progress) throw.
class ItemUnlockUtility {
public:
    // Whether the requirement asks for anything: a rank, level or chapter
    // other than 0, or any league. False without a requirement. Any other
    // kind throws std::invalid_argument "Unlock type {0} is not implemented!".
    static bool ShouldBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration* requirement);
    // True when the requirement asks for nothing; otherwise whether the
    // player's stored progress meets it (asked through the installed
    // progression, so it reads locked while none is installed).
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration* requirement);
    // The same against the progress container and league data of `sources`
    // (locked without a progress container).
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration* requirement,
                              const UnlockSources& sources);

    // Against the given progress: a requirement that asks for nothing (rank,
    // level or chapter 0) is met; a rank needs the current rank, a level the
    // player's level, a chapter a position at or after it, a league that the
    // player has joined the leagues and that the larger of the current and
    // the highest league reached is at least the one asked (never without
    // league data). Any other kind throws std::invalid_argument
    // "Unlock type {0} is not implemented!".
    static bool CanBeUnlocked(const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& requirement,
                              const Data::ProgressData& progress, const Leagues::ILeaguesPlayerData* leagues = nullptr);

    // Whether an item of that kind is unlocked: a gun, an ammunition type or
    // a player vehicle; any other kind is not. The stored state wins unless
    // it is ignored; otherwise a gun or ammunition type enabled in its section
    // is tested against its requirement (none: locked), and a vehicle by its
    // access (IsVehicleAccessible; no unlock entry: locked).
    static bool CanBeUnlocked(Weapons::BlueprintType itemType, const std::string& id, bool ignoreStoredState,
                              const UnlockSources& sources);
    static bool CanBeUnlocked(Weapons::BlueprintType itemType, const std::string& id, bool ignoreStoredState = false);
    // By the blueprint's kind and identifier.
    static bool CanBeUnlocked(const Weapons::IObjectBlueprint& item, bool ignoreStoredState = false);

    // A vehicle already unlocked is accessible; one missing or disabled in
    // the vehicle section is not; one that is not premium is. A premium
    // vehicle by its unlock type: Regular when the armory sells it and buying
    // vehicles of its type with points is unlocked (so when no feature entry
    // says otherwise); Access when the player has been given access; an
    // infinite offer's while that offer is on; the reward calendar's while
    // its feature is unlocked and the calendar's valid event is the
    // vehicle's. An answer the meta scene cannot give, and an unlock type
    // outside the four (logged once per type), make it not accessible.
    static bool IsVehicleAccessible(const Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData& vehicle,
                                    const UnlockSources& sources);
    static bool IsVehicleAccessible(const Pellan::PellanKeltaIntegration::Load::VehicleUnlockConfigurationData& vehicle);
    // False when the vehicle has no unlock entry.
    static bool IsVehicleAccessible(const Weapons::IObjectBlueprint& vehicle);
    static bool IsVehicleAccessible(const std::string& vehicleId, const UnlockSources& sources);
};

} // namespace Game::Meta
