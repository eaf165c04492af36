/*
 * Decides whether a level qualifies by testing its kind, its environment and then its file name
 * against the exclusions, stopping at the first failure. An absent exclusion list and an empty one
 * give the same answer, so the write hook can turn the second into the first.
 */
#include "game/data/config/sections/levels/AvailabilityData.h"

#include <cstdint>
#include <string>

#include "game/battle/flow/types/LevelSelectorAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

template <class E> bool Has(E set, E value) {
    const auto bits = static_cast<int32_t>(value);
    // All bits of value must be in set: set 3 with value 2 gives 2 and passes, set 1 with value 3
    // gives 1 and fails. A value of 0 passes with any set.
    return (static_cast<int32_t>(set) & bits) == bits;
}

} // namespace

bool AvailabilityData::IsAvailableWithLevel(const Game::LevelRuntimeConfig& level) const {
    if (!Has(AvailableLevelTypes, level.LevelType())) {
        return false;
    }
    if (!Has(AvailableEnvironmentTypes, level.EnvironmentType())) {
        return false;
    }
    if (!ExcludedLevels || ExcludedLevels->empty()) {
        return true;
    }
    const std::string fileName = level.LevelIdentifier.FileName();
    for (const Game::LevelIdentifier& excluded : *ExcludedLevels) {
        if (excluded.FileName() == fileName) {
            return false;
        }
    }
    return true;
}

void AvailabilityData::OnBeforeSerialize() {
    // Runs on the object being written, not on a copy, so an empty list is gone from it
    // afterwards. OmitNull then leaves the key out.
    if (ExcludedLevels && ExcludedLevels->empty()) {
        ExcludedLevels.reset();
    }
}

void AvailabilityData::Describe(kit::TypeBuilder<AvailabilityData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AvailabilityData").OnBeforeWrite([](AvailabilityData& data) {
        data.OnBeforeSerialize();
    });
    type.Field("AvailableLevelTypes", &AvailabilityData::AvailableLevelTypes).Json("available_level_types");
    type.Field("AvailableEnvironmentTypes", &AvailabilityData::AvailableEnvironmentTypes)
        .Json("available_environments");
    type.Field("ExcludedLevels", &AvailabilityData::ExcludedLevels)
        .Json("excluded_levels")
        .OmitNull()
        .Attribute(Game::LevelSelectorAttribute());
}

} // namespace Pellan::PellanKeltaIntegration::Load
