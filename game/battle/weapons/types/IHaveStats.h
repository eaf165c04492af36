#pragma once

#include <string>
#include <type_traits>

#include "game/battle/weapons/types/IHaveIdentity.h"
#include "game/battle/weapons/types/StatNames.h"

namespace Game::Weapons {

// Something whose stats are read through the stat system: every spawned
// blueprint object. Its identifier names the blueprint whose stat data it
// uses, so a template carries its blueprint's identifier.
class IHaveStats : public IHaveIdentity {
public:
    // The stat with the effects of this object's root owner and of the
    // object itself.
    virtual float GetStatValue(const std::string& statId) = 0;
    template <class T>
    requires std::is_enum_v<T>
    float GetStatValue(T statType) { return GetStatValue(StatNames::Of(statType)); }

protected:
    IHaveStats() = default;
    IHaveStats(const IHaveStats&) = default;
    IHaveStats& operator=(const IHaveStats&) = default;
};

} // namespace Game::Weapons
