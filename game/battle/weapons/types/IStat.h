#pragma once

#include <string>

namespace Game::Weapons {

// One base stat of a blueprint. Its identifier is the name of its stat-type
// member ("RoundsPerMinute").
class IStat {
public:
    virtual ~IStat() = default;
    virtual const std::string& Identifier() const = 0;
    virtual float Value() const = 0;

protected:
    IStat() = default;
    IStat(const IStat&) = default;
    IStat& operator=(const IStat&) = default;
};

} // namespace Game::Weapons
