#pragma once

#include <memory>

#include "kit/tasks/TasksFwd.h"

namespace Game::Player {

class IAbilityConfigData;
class IAbilityData;

// One ability's action. Every use gets a new instance, which keeps state for
// that use only. The task yields true when the ability was used, false when
// it was not (nothing to act on); the token is cancelled when the level ends,
// and a cancelled ability should end early and still return its answer.
class IAbility {
public:
    virtual ~IAbility() = default;

    // `abilityConfigData` is none when the configuration has no record for
    // the ability or the record has no settings of its own.
    virtual kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                                       std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                                       kit::CancellationToken cancellationToken) = 0;

protected:
    IAbility() = default;
    IAbility(const IAbility&) = default;
    IAbility& operator=(const IAbility&) = default;
};

} // namespace Game::Player
