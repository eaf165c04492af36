/*
 * Provides small configuration sections whose fields cover the different sources a value can come
 * from. Fleet and Harbour each pair a section class, which holds A/B variables, with a typed class
 * that the configuration fills; attributes on the typed fields name the A/B text or the file key
 * to read. Plain has no typed class. RegisterTestSections makes the sections known to reflection,
 * and the path constants say where the shipped defaults belong.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/ConfigJsonProviderAttribute.h"
#include "game/data/config/DeserializedConfiguration.h"
#include "kit/reflect/TypeOf.h"

// Sections that exist only in the tests. Their shipped defaults are written
// into each testbed's own assets folder ("Configs/ConfigTest.<typed class>").
namespace ConfigTest {

using Pellan::PellanKeltaIntegration::RemoteConfig::CdnJsonProviderAttribute;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigJsonProviderAttribute;
using Pellan::PellanKeltaIntegration::RemoteConfig::DeserializedConfiguration;

struct Ship {
    std::string Name;
    int Hp = 0;
    // Memberwise equality lets a test compare a whole list of ships at once.
    bool operator==(const Ship&) const = default;

    static void Describe(kit::TypeBuilder<Ship>& type) {
        type.Name("ConfigTest.Ship");
        // The keys are lower case, unlike the member names: a ship is written as {"name": "Brig",
        // "hp": 5}.
        type.Json("name", &Ship::Name);
        type.Json("hp", &Ship::Hp);
    }
};

// One field per way of being configured.
class FleetTestDeserialized {
public:
    int Speed = 1;                                    // shipped only
    int Armor = 1;                                    // A/B text "ArmorJson"
    std::vector<Ship> Ships;                          // A/B text "ShipsJson", then the file's "ships"
    // The entry present from construction lets a test tell replacing from merging: if "initial" is
    // still there after loading, the file's entries were merged in.
    std::map<std::string, int> Costs{{"initial", 1}}; // the file's "costs"
    // Starts non-empty for the same reason: loading [4] gives 4 when the list is replaced and 1,
    // 2, 3, 4 when it is appended to.
    std::vector<int> Levels{1, 2, 3};                 // A/B text "LevelsJson"; pre-filled by the constructor

    static void Describe(kit::TypeBuilder<FleetTestDeserialized>& type) {
        type.Name("ConfigTest.FleetTestDeserialized");
        type.Field("Speed", &FleetTestDeserialized::Speed).Json("Speed");
        // The attribute refers to FleetTestConfiguration::ArmorJson by string, so the compiler
        // does not notice when only one side is renamed.
        type.Field("Armor", &FleetTestDeserialized::Armor)
            .Json("Armor")
            .Attribute(ConfigJsonProviderAttribute{"ArmorJson"});
        // The one field here with two sources, which lets a test set the A/B text and the file
        // against each other.
        type.Field("Ships", &FleetTestDeserialized::Ships)
            .Json("Ships")
            .Attribute(ConfigJsonProviderAttribute{"ShipsJson"})
            .Attribute(CdnJsonProviderAttribute{"ships"});
        type.Field("Costs", &FleetTestDeserialized::Costs).Json("Costs").Attribute(CdnJsonProviderAttribute{"costs"});
        type.Field("Levels", &FleetTestDeserialized::Levels)
            .Json("Levels")
            .Attribute(ConfigJsonProviderAttribute{"LevelsJson"});
    }
};

// The A/B side of the fleet section. PlainValue is an ordinary variable, while the three strings
// carry JSON text for Armor, Ships and Levels. Speed and Costs have no string here, as neither is
// configured by A/B text.
class FleetTestConfiguration final : public DeserializedConfiguration<FleetTestDeserialized> {
public:
    int PlainValue = 5;
    std::string ArmorJson;
    std::string ShipsJson;
    std::string LevelsJson;

    static void Describe(kit::TypeBuilder<FleetTestConfiguration>& type) {
        type.Name("ConfigTest.FleetTestConfiguration").Base<DeserializedConfiguration<FleetTestDeserialized>>();
        type.Field("PlainValue", &FleetTestConfiguration::PlainValue).Json("PlainValue");
        type.Field("ArmorJson", &FleetTestConfiguration::ArmorJson).Json("ArmorJson");
        type.Field("ShipsJson", &FleetTestConfiguration::ShipsJson).Json("ShipsJson");
        type.Field("LevelsJson", &FleetTestConfiguration::LevelsJson).Json("LevelsJson");
    }
};

// A second section reading a file of its own.
class HarbourTestDeserialized {
public:
    int Docks = 0;
    static void Describe(kit::TypeBuilder<HarbourTestDeserialized>& type) {
        type.Name("ConfigTest.HarbourTestDeserialized");
        type.Field("Docks", &HarbourTestDeserialized::Docks).Json("Docks").Attribute(CdnJsonProviderAttribute{"docks"});
    }
};
// Has no A/B variables of its own, so Docks has no text to take a value from and depends on the
// shipped default and the file's "docks".
class HarbourTestConfiguration final : public DeserializedConfiguration<HarbourTestDeserialized> {
public:
    static void Describe(kit::TypeBuilder<HarbourTestConfiguration>& type) {
        type.Name("ConfigTest.HarbourTestConfiguration").Base<DeserializedConfiguration<HarbourTestDeserialized>>();
    }
};

// A plain A/B section: no typed form, no shipped file.
class PlainTestConfiguration {
public:
    int Value = 3;
    std::string Label = "initial";
    static void Describe(kit::TypeBuilder<PlainTestConfiguration>& type) {
        type.Name("ConfigTest.PlainTestConfiguration");
        type.Field("Value", &PlainTestConfiguration::Value).Json("Value");
        type.Field("Label", &PlainTestConfiguration::Label).Json("Label");
    }
};

// Lists the section classes only; Ship and the typed classes are not named here.
inline void RegisterTestSections() {
    kit::RegisterTypes<FleetTestConfiguration, HarbourTestConfiguration, PlainTestConfiguration>();
}

// Each path is "Configs/", the name given in the typed class's Describe, and ".json", so a change
// to that name has to be repeated here.
inline const char* FleetDefaultPath = "Configs/ConfigTest.FleetTestDeserialized.json";
inline const char* HarbourDefaultPath = "Configs/ConfigTest.HarbourTestDeserialized.json";

} // namespace ConfigTest
