#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One table of an upgrade type: its effect values or its prices, entry i
// belonging to upgrade level i + 1.
class UpgradeConfig {
public:
    enum class UpgradeConfigType : int32_t { Value = 0, Price = 1 };

    UpgradeConfig() = default;
    UpgradeConfig(EAdsPlacementType type, UpgradeConfigType configType, std::vector<float> values)
        : Type(type), _configType(configType), _values(std::move(values)) {}

    EAdsPlacementType Type = EAdsPlacementType::None;

    // The entry at the index clamped into the table. A table without values
    // answers nothing, after one logged error per call.
    std::optional<float> GetValueAt(int64_t index) const;
    // The last value; nothing for an empty table.
    std::optional<float> GetMaxValue() const;
    // The count of values - 1 (-1 for an empty table).
    int32_t MaximumLevel() const { return static_cast<int32_t>(_values.size()) - 1; }
    bool IsValueConfig() const { return _configType == UpgradeConfigType::Value; }
    bool IsPriceConfig() const { return _configType == UpgradeConfigType::Price; }
    bool IsEmpty() const { return _values.empty(); }
    const std::vector<float>& Values() const { return _values; }

    static void Describe(kit::TypeBuilder<UpgradeConfig>& type);

private:
    UpgradeConfigType _configType = UpgradeConfigType::Value;
    std::vector<float> _values;
};
void Describe(kit::EnumBuilder<UpgradeConfig::UpgradeConfigType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
