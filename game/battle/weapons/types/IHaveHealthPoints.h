#pragma once

namespace Game::Weapons {

// A health holder: everything that damage can reach (units, ships, the
// player's vehicle, some projectiles). Each holder keeps its own storage of
// the two values; the damage system writes CurrentHealthPoints.
//
// Only the members the battle units read so far; the damage system adds the
// health events and the operation it applies.
class IHaveHealthPoints {
public:
    virtual ~IHaveHealthPoints() = default;

    // The maximum.
    virtual int BaseHealthPoints() const = 0;
    virtual int CurrentHealthPoints() const = 0;
    virtual void SetCurrentHealthPoints(int value) = 0;

    bool IsAlive() const { return CurrentHealthPoints() > 0; }

protected:
    IHaveHealthPoints() = default;
    IHaveHealthPoints(const IHaveHealthPoints&) = default;
    IHaveHealthPoints& operator=(const IHaveHealthPoints&) = default;
};

} // namespace Game::Weapons
