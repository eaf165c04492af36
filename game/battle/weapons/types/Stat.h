#pragma once

#include <type_traits>

#include "game/battle/weapons/types/StatBase.h"
#include "game/battle/weapons/types/StatNames.h"

namespace Game::Weapons {

// A stat of one stat-type enum, identified by the member's name.
template <class TEnum> class Stat : public StatBase {
    static_assert(std::is_enum_v<TEnum>, "a stat is typed by its stat-type enum");

public:
    Stat() = default;
    Stat(TEnum type, float value) : StatBase(StatNames::Of(type), value), _statType(type) {}

    TEnum StatType() const { return _statType; }

private:
    TEnum _statType{};
};

} // namespace Game::Weapons
