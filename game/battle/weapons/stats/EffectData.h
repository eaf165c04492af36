#pragma once

#include <cstdint>
#include <string>

namespace Game::Weapons {

// One modifier of a stat, kept under its identifier: a Flat effect adds its
// value, a Percentage effect adds its value times the base value.
class EffectData {
public:
    enum class EffectType : uint8_t {
        Flat = 0,
        Percentage = 1,
    };

    EffectData() = default;
    // Any type but Flat keeps its value within -1..1.
    EffectData(std::string identifier, EffectType type, float effectValue);

    const std::string& Identifier() const { return _identifier; }
    EffectType Type() const { return _type; }
    float EffectValue() const { return _effectValue; }

    // What the effect adds to `baseValue`; std::out_of_range for a type
    // that is neither Flat nor Percentage.
    float CalculateValue(float baseValue) const {
        switch (_type) {
        case EffectType::Flat:
            return _effectValue;
        case EffectType::Percentage:
            return _effectValue * baseValue;
        }
        ThrowUnknownType();
    }

private:
    [[noreturn]] void ThrowUnknownType() const;

    std::string _identifier;
    EffectType _type = EffectType::Flat;
    float _effectValue = 0.0f;
};

} // namespace Game::Weapons
