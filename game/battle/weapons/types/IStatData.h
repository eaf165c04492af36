#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "game/battle/weapons/types/IStat.h"
#include "game/battle/weapons/types/StatNames.h"

namespace Game::Weapons {

// The stat table of one blueprint. The stats it hands out live as long as
// the table: the stat system keys effects on them.
class IStatData {
public:
    virtual ~IStatData() = default;

    virtual std::vector<const IStat*> ReturnStats() const = 0;
    // The stat's value; 0 when the table has no such stat.
    virtual float GetBaseValue(const std::string& statId) const {
        const IStat* stat = nullptr;
        return GetStat(statId, stat) ? stat->Value() : 0.0f;
    }
    template <class T>
    requires std::is_enum_v<T>
    float GetBaseValue(T statId) const { return GetBaseValue(StatNames::Of(statId)); }
    // False (and no stat) when the table has no stat of that identifier.
    virtual bool GetStat(const std::string& statId, const IStat*& stat) const = 0;
    template <class T>
    requires std::is_enum_v<T>
    bool GetStat(T statId, const IStat*& stat) const { return GetStat(StatNames::Of(statId), stat); }

protected:
    IStatData() = default;
    IStatData(const IStatData&) = default;
    IStatData& operator=(const IStatData&) = default;
};

} // namespace Game::Weapons
