/*
 * Builds an effect with its value limited by type, and throws for a type that CalculateValue has
 * no case for.
 */
#include "game/battle/weapons/stats/EffectData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Game::Weapons {

// A Percentage of 2.5 is stored as 1.0, while a Flat 2.5 stays 2.5.
EffectData::EffectData(std::string identifier, EffectType type, float effectValue)
    : _identifier(std::move(identifier)), _type(type),
      _effectValue(type == EffectType::Flat ? effectValue : std::clamp(effectValue, -1.0f, 1.0f)) {}

void EffectData::ThrowUnknownType() const {
    throw std::out_of_range("EffectData::Type: " + std::to_string(static_cast<int>(_type)));
}

} // namespace Game::Weapons
