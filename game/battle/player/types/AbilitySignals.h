#pragma once

#include "game/battle/player/types/AbilityType.h"

namespace Game::Player {

// The abilities' requests and outcomes, each naming one ability. Those with
// an interface are declared with it and fired in the abstract form, so a
// subscriber of the interface hears the class too; the ability services
// listen to the interfaces.

class IAbilityUseRequestSignal {
public:
    virtual ~IAbilityUseRequestSignal() = default;
    virtual ::Game::AbilityType AbilityType() const = 0;

protected:
    IAbilityUseRequestSignal() = default;
    IAbilityUseRequestSignal(const IAbilityUseRequestSignal&) = default;
    IAbilityUseRequestSignal& operator=(const IAbilityUseRequestSignal&) = default;
};

class IAbilityUsedSignal {
public:
    virtual ~IAbilityUsedSignal() = default;
    virtual ::Game::AbilityType AbilityType() const = 0;

protected:
    IAbilityUsedSignal() = default;
    IAbilityUsedSignal(const IAbilityUsedSignal&) = default;
    IAbilityUsedSignal& operator=(const IAbilityUsedSignal&) = default;
};

class IAbilityActivationRequestSignal {
public:
    virtual ~IAbilityActivationRequestSignal() = default;
    virtual ::Game::AbilityType AbilityType() const = 0;

protected:
    IAbilityActivationRequestSignal() = default;
    IAbilityActivationRequestSignal(const IAbilityActivationRequestSignal&) = default;
    IAbilityActivationRequestSignal& operator=(const IAbilityActivationRequestSignal&) = default;
};

class IAbilityDeActivationRequestSignal {
public:
    virtual ~IAbilityDeActivationRequestSignal() = default;
    virtual ::Game::AbilityType AbilityType() const = 0;

protected:
    IAbilityDeActivationRequestSignal() = default;
    IAbilityDeActivationRequestSignal(const IAbilityDeActivationRequestSignal&) = default;
    IAbilityDeActivationRequestSignal& operator=(const IAbilityDeActivationRequestSignal&) = default;
};

// The ability's button was pressed.
class AbilityUseRequestSignal final : public IAbilityUseRequestSignal {
public:
    explicit AbilityUseRequestSignal(::Game::AbilityType type) : _type(type) {}
    ::Game::AbilityType AbilityType() const override { return _type; }

private:
    ::Game::AbilityType _type;
};

// The ability ran and was used; its cooldown starts again.
class AbilityUsedSignal final : public IAbilityUsedSignal {
public:
    explicit AbilityUsedSignal(::Game::AbilityType type) : _type(type) {}
    ::Game::AbilityType AbilityType() const override { return _type; }

private:
    ::Game::AbilityType _type;
};

// The ability ran but was not used (it found nothing to act on).
struct AbilityUseFailedSignal {
    ::Game::AbilityType AbilityType = ::Game::AbilityType::Unidentified;
    explicit AbilityUseFailedSignal(::Game::AbilityType type) : AbilityType(type) {}
};

// The ability's cooldown is over.
struct AbilityReadyToUseSignal {
    ::Game::AbilityType AbilityType = ::Game::AbilityType::Unidentified;
    explicit AbilityReadyToUseSignal(::Game::AbilityType type) : AbilityType(type) {}
};

// The ability becomes one of the level's (a vehicle attribute, a booster).
class AbilityActivationRequestSignal final : public IAbilityActivationRequestSignal {
public:
    explicit AbilityActivationRequestSignal(::Game::AbilityType type) : _type(type) {}
    ::Game::AbilityType AbilityType() const override { return _type; }

private:
    ::Game::AbilityType _type;
};

// The ability is no longer one of the level's.
class AbilityDeActivationRequestSignal final : public IAbilityDeActivationRequestSignal {
public:
    explicit AbilityDeActivationRequestSignal(::Game::AbilityType type) : _type(type) {}
    ::Game::AbilityType AbilityType() const override { return _type; }

private:
    ::Game::AbilityType _type;
};

} // namespace Game::Player
