#pragma once

#include <string>

namespace Game::Data {

// A container that keeps which items of one kind (guns, vehicles,
// ammunition types) the player has unlocked, by item id.
class IUnlockableItemProgressData {
public:
    virtual ~IUnlockableItemProgressData() = default;
    virtual bool IsUnlocked(const std::string& id) const = 0;
    virtual void SetUnlocked(const std::string& id) = 0;
    virtual void SetLocked(const std::string& id) = 0;

protected:
    IUnlockableItemProgressData() = default;
    IUnlockableItemProgressData(const IUnlockableItemProgressData&) = default;
    IUnlockableItemProgressData& operator=(const IUnlockableItemProgressData&) = default;
};

} // namespace Game::Data
