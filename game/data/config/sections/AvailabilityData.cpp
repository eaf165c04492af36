/*
 * Decides whether something may be used in a given level, and describes how that rule is stored as
 * JSON. The check needs the level's kind and environment in the two bit sets and its file name
 * absent from the exclusion list. For JSON, unnamed private properties convert the level system's
 * enums and identifiers to local twin types and back by plain casts. The numbers of the twins must
 * therefore stay equal to those of the real enums.
 */
#include "game/data/config/sections/AvailabilityData.h"

#include <cstdint>
#include <string>

#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

using Game::Online::LevelEnvironmentType;
using Game::Online::LevelIdentifier;
using Game::Online::LevelType;

// The level system's kinds carry no JSON names yet, so these twins (same
// names, same numbers) write them; they stay inside this file.
enum class LevelTypeNames : int32_t {
    // Each kind is one bit, so a set is a sum: Regular with BonusAirplane is 1 + 4 = 5.
    Regular = 1,
    Tutorial = 2,
    BonusAirplane = 4,
    BonusPlaneHunt = 8,
    BonusCargoHunt = 16,
    BonusParatrooperHunt = 32,
};
void Describe(kit::EnumBuilder<LevelTypeNames>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.AvailabilityData.LevelType")
        .Flags()
        .Values({{LevelTypeNames::Regular, "Regular"},
                 {LevelTypeNames::Tutorial, "Tutorial"},
                 {LevelTypeNames::BonusAirplane, "BonusAirplane"},
                 {LevelTypeNames::BonusPlaneHunt, "BonusPlaneHunt"},
                 {LevelTypeNames::BonusCargoHunt, "BonusCargoHunt"},
                 {LevelTypeNames::BonusParatrooperHunt, "BonusParatrooperHunt"}});
}

enum class EnvironmentNames : int32_t { Regular = 1, Underwater = 2, NightVision = 4 };
void Describe(kit::EnumBuilder<EnvironmentNames>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.AvailabilityData.LevelEnvironmentType")
        .Flags()
        .Values({{EnvironmentNames::Regular, "Regular"},
                 {EnvironmentNames::Underwater, "Underwater"},
                 {EnvironmentNames::NightVision, "NightVision"}});
}

// A level identifier as configuration files hold it.
struct LevelIdentifierRecord {
    int32_t DesignId = 0;
    // Zero is no kind at all, the value a record starts with before its JSON is read.
    LevelTypeNames LevelType = static_cast<LevelTypeNames>(0);

    static void Describe(kit::TypeBuilder<LevelIdentifierRecord>& type) {
        type.Name("Pellan.PellanKeltaIntegration.Load.AvailabilityData.LevelIdentifier");
        type.Json("design_id", &LevelIdentifierRecord::DesignId);
        type.Json("level_type", &LevelIdentifierRecord::LevelType);
    }
};
using ExcludedRecords = std::optional<std::vector<LevelIdentifierRecord>>;

// True only when every bit of value is in set. With set 5, value 4 passes, but value 6 fails
// because 5 & 6 is 4. A value of 0 passes for any set.
template <class E> bool Has(E set, E value) {
    const auto bits = static_cast<int32_t>(value);
    return (static_cast<int32_t>(set) & bits) == bits;
}

} // namespace

// Both sets must allow the level before exclusions matter; an empty set rejects every level whose
// kind or environment is not zero.
bool AvailabilityData::IsAvailableWithLevel(const Game::Online::LevelRuntimeConfig& level) const {
    if (!Has(AvailableLevelTypes, level.LevelType())) {
        return false;
    }
    if (!Has(AvailableEnvironmentTypes, level.EnvironmentType)) {
        return false;
    }
    if (!ExcludedLevels || ExcludedLevels->empty()) {
        return true;
    }
    // Exclusion goes by file name, not by comparing identifiers field by field, so two identifiers
    // that give the same name count as the same level.
    const std::string fileName = level.LevelIdentifier.FileName();
    for (const LevelIdentifier& excluded : *ExcludedLevels) {
        if (excluded.FileName() == fileName) {
            return false;
        }
    }
    return true;
}

// Turns an empty list into an absent one, so that OmitNull leaves the key out. This changes the
// object being written, but not its availability, as the check treats both alike.
void AvailabilityData::OnBeforeSerialize() {
    if (ExcludedLevels && ExcludedLevels->empty()) {
        ExcludedLevels.reset();
    }
}

void AvailabilityData::Describe(kit::TypeBuilder<AvailabilityData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AvailabilityData").OnBeforeWrite([](AvailabilityData& data) {
        data.OnBeforeSerialize();
    });
    // By name for whoever edits the record; JSON goes through the twins below.
    type.Field("AvailableLevelTypes", &AvailabilityData::AvailableLevelTypes);
    type.Field("AvailableEnvironmentTypes", &AvailabilityData::AvailableEnvironmentTypes);
    type.Field("ExcludedLevels", &AvailabilityData::ExcludedLevels);
    // The casts keep the number as it is, so a combined set such as 5 passes through both ways.
    type.Property(
            "", [](const AvailabilityData& d) { return static_cast<LevelTypeNames>(d.AvailableLevelTypes); },
            [](AvailabilityData& d, LevelTypeNames v) { d.AvailableLevelTypes = static_cast<LevelType>(v); },
            kit::MemberAccess::Private)
        .Json("available_level_types");
    type.Property(
            "", [](const AvailabilityData& d) { return static_cast<EnvironmentNames>(d.AvailableEnvironmentTypes); },
            [](AvailabilityData& d, EnvironmentNames v) {
                d.AvailableEnvironmentTypes = static_cast<LevelEnvironmentType>(v);
            },
            kit::MemberAccess::Private)
        .Json("available_environments");
    type.Property(
            "",
            [](const AvailabilityData& d) {
                // Stays unset when there is no list, which is different from a list without
                // entries.
                ExcludedRecords records;
                if (d.ExcludedLevels) {
                    records.emplace();
                    for (const LevelIdentifier& level : *d.ExcludedLevels) {
                        records->push_back({level.DesignId, static_cast<LevelTypeNames>(level.LevelType)});
                    }
                }
                return records;
            },
            [](AvailabilityData& d, ExcludedRecords records) {
                // Clears the old list first, so reading a null removes earlier exclusions.
                d.ExcludedLevels.reset();
                if (records) {
                    // An empty JSON list becomes a present but empty list; nothing is excluded
                    // until records are added.
                    d.ExcludedLevels.emplace();
                    for (const LevelIdentifierRecord& record : *records) {
                        d.ExcludedLevels->push_back({record.DesignId, static_cast<LevelType>(record.LevelType)});
                    }
                }
            },
            kit::MemberAccess::Private)
        .Json("excluded_levels")
        .OmitNull();
}

} // namespace Pellan::PellanKeltaIntegration::Load
