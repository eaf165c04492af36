#include "game/battle/weapons/stats/EffectData.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Game::Weapons {

EffectData::EffectData(std::string identifier, EffectType type, float effectValue)
    : _identifier(std::move(identifier)), _type(type),
      _effectValue(type == EffectType::Flat ? effectValue : std::clamp(effectValue, -1.0f, 1.0f)) {}

float EffectData::CalculateValue(float baseValue) const {
    switch (_type) {
    case EffectType::Flat:
        return _effectValue;
    case EffectType::Percentage:
        return _effectValue * baseValue;
    }
    throw std::out_of_range("EffectData::Type: " + std::to_string(static_cast<int>(_type)));
}

} // namespace Game::Weapons
