#pragma once

#include <map>
#include <string>

#include "game/data/player/DataContainer.h"
#include "kit/dotnet/DateTime.h"

namespace Game::Online {
class ITimeProvider;
}

namespace Game::Data {

// The persistent HP of the player's vehicles, by vehicle identifier, and
// when each was last written. Saved as "VehicleHpData"; dirty after a change
// until a save reaches the game server.
//
// Stamps are UTC from the trusted clock (the container's ITimeProvider): the
// regeneration counts hours from them, and a device clock moved forward, or
// a daylight-saving change, must not grant HP.
class VehicleHpData final : public DataContainer {
public:
    // The persistent-HP introduction has been completed.
    bool Introduced = false;

    // Takes the container's ITimeProvider when it has one.
    void Inject(kit::DiContainer& container) override;
    // For a container built by hand; null falls back to DateTime::UtcNow.
    void UseTimeProvider(const Online::ITimeProvider* timeProvider) { _timeProvider = timeProvider; }

    // The stored HP; a vehicle without an entry first stores baseHp.
    float GetHp(const std::string& vehicleId, float baseHp);
    // Stores max(0, hp) with the current time. No upper clamp: callers clamp.
    void SetHp(const std::string& vehicleId, float hp);
    // When the vehicle's HP was last written; now for a vehicle never written.
    kit::DateTime GetUpdateTime(const std::string& vehicleId) const;
    bool HasHp(const std::string& vehicleId) const { return _hps.contains(vehicleId); }
    void SetIntroduced();
    // The clock the stamps are written with; elapsed times are measured on
    // it, never on the device's clock.
    kit::DateTime UtcNow() const;

    void OnAfterSave(bool cloudWriteSuccess) override;

    static void Describe(kit::TypeBuilder<VehicleHpData>& type);

private:
    std::map<std::string, float> _hps;
    std::map<std::string, kit::DateTime> _lastUpdateTimes;
    const Online::ITimeProvider* _timeProvider = nullptr;
};

} // namespace Game::Data
