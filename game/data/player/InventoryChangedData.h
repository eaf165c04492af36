#pragma once

#include <cstdint>
#include <string>

namespace Game::Data {

// One change of an ammunition count, as PlayerAmmoInventoryData announces it.
struct InventoryChangedData {
    // The ammunition type's name.
    std::string Type;
    // The change came from a rewarded video.
    bool IsReward = false;
    int32_t OldValue = 0;
    int32_t NewValue = 0;

    int64_t Difference() const { return static_cast<int64_t>(NewValue) - OldValue; }

    bool operator==(const InventoryChangedData&) const = default;
};

} // namespace Game::Data
