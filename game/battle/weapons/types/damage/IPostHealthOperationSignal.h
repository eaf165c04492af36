#pragma once

#include "game/battle/weapons/types/damage/IHealthOperationStep.h"

namespace Game::Weapons {

// The result of one health operation: exactly one of these is fired for
// every request that reaches a receiver, with the request's info.
class IPostHealthOperationSignal : public virtual IHealthOperationStep {};

// The receiver's health did not change.
class IAffectlessOperationSignal : public virtual IPostHealthOperationSignal {};
// The receiver lost health and lives.
class IDamageOperationSignal : public virtual IPostHealthOperationSignal {};
// The receiver gained health.
class IHealOperationSignal : public virtual IPostHealthOperationSignal {};
// The receiver lost health and has none left; also a damage result, so every
// IDamageOperationSignal subscriber hears of kills too.
class ILethalOperationSignal : public virtual IDamageOperationSignal {};

} // namespace Game::Weapons
