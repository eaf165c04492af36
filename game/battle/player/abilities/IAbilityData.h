#pragma once

#include "kit/di/DiFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// An ability's data record in the shipped ability data: the templates it
// spawns and the services it reaches. Records are polymorphic, each ability
// kind reading its own class named under "type_name"; the services are
// injected each time the record is handed out for a use.
class IAbilityData {
public:
    virtual ~IAbilityData() = default;

    // Takes the services the record needs from the container; none by default.
    virtual void Inject(kit::DiContainer& container);

    static void Describe(kit::TypeBuilder<IAbilityData>& type);

protected:
    IAbilityData() = default;
    IAbilityData(const IAbilityData&) = default;
    IAbilityData& operator=(const IAbilityData&) = default;
};

} // namespace Game::Player
