/*
 * Registers the warship types' names with reflection and looks a type up by such a name. The
 * lookup walks the registered entries, so a type added to the enum can be found only once it has a
 * pair in Describe.
 */
#include "game/modes/fleet/types/FleetUnitType.h"

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Fleet {

void Describe(kit::EnumBuilder<FleetUnitType>& e) {
    e.Name("Game.Fleet.FleetUnitType")
        .Values({{FleetUnitType::None, "None"},
                 {FleetUnitType::Sangamon, "Sangamon"},
                 {FleetUnitType::Yamato, "Yamato"},
                 {FleetUnitType::Bismarck, "Bismarck"},
                 {FleetUnitType::Dakota, "Dakota"},
                 {FleetUnitType::Scharnhorst, "Scharnhorst"},
                 {FleetUnitType::PT109, "PT109"},
                 {FleetUnitType::EBoot, "EBoot"},
                 {FleetUnitType::HmsHood, "HmsHood"},
                 {FleetUnitType::Atlanta, "Atlanta"},
                 {FleetUnitType::Brooklyn, "Brooklyn"},
                 {FleetUnitType::Kitakami, "Kitakami"},
                 {FleetUnitType::UssFletcher, "UssFletcher"},
                 {FleetUnitType::Mahan, "Mahan"},
                 {FleetUnitType::Type1936, "Type1936"},
                 {FleetUnitType::Fubuki, "Fubuki"},
                 {FleetUnitType::UssTracer, "UssTracer"},
                 {FleetUnitType::Widder, "Widder"},
                 {FleetUnitType::EdogawaMaru, "EdogawaMaru"},
                 {FleetUnitType::Liberty, "Liberty"}});
}

// The comparison is exact and minds case: "Yamato" sets `type` to 2 and returns true, while
// "yamato" and "2" return false and leave `type` as it was. "None" is a registered name too, so it
// succeeds with 0.
bool TryGetFleetUnitByName(std::string_view name, FleetUnitType& type) {
    for (const auto& entry : kit::EnumOf<FleetUnitType>().Entries()) {
        if (entry.name == name) {
            // The entry holds its value as plain bits, which pass through int32_t, the enum's
            // underlying type, on the way back.
            type = static_cast<FleetUnitType>(static_cast<int32_t>(entry.bits));
            return true;
        }
    }
    return false;
}

} // namespace Game::Fleet
