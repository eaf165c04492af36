#pragma once

namespace Game::Weapons {

class IHaveHealthPoints;

// The player vehicle's health changed. Only what its listeners read so far
// (the receiver); the damage system that fires it completes the record.
// Declared in the project container, so that the vehicle HP providers, which
// live there, hear the mission's player vehicle.
class IPlayerHealthChangedSignal {
public:
    virtual ~IPlayerHealthChangedSignal() = default;
    virtual IHaveHealthPoints* Receiver() const = 0;

protected:
    IPlayerHealthChangedSignal() = default;
    IPlayerHealthChangedSignal(const IPlayerHealthChangedSignal&) = default;
    IPlayerHealthChangedSignal& operator=(const IPlayerHealthChangedSignal&) = default;
};

struct PlayerHealthChangedSignal final : IPlayerHealthChangedSignal {
    IHaveHealthPoints* HealthHolder = nullptr;

    explicit PlayerHealthChangedSignal(IHaveHealthPoints* healthHolder) : HealthHolder(healthHolder) {}
    IHaveHealthPoints* Receiver() const override { return HealthHolder; }
};

} // namespace Game::Weapons
