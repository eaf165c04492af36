#pragma once

#include <cstdint>

namespace Game::Meta {

// What the ports tutorial asks of the ports' progress.
class IPortsManager {
public:
    virtual ~IPortsManager() = default;
    // The hammers the player holds.
    virtual int64_t GetCurrency() const = 0;
    // What the buildings of the diorama under construction cost together.
    virtual int32_t GetTotalPriceOfCurrentDiorama() = 0;

protected:
    IPortsManager() = default;
    IPortsManager(const IPortsManager&) = default;
    IPortsManager& operator=(const IPortsManager&) = default;
};

} // namespace Game::Meta
