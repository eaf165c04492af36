/*
 * Implements IStat by storing an identifier and a value; a default-made stat has an empty
 * identifier and the value 0, and only the value has a setter.
 */
#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/types/IStat.h"

namespace Game::Weapons {

class StatBase : public IStat {
public:
    StatBase() = default;
    // Stat passes a reference into the shared StatNames table, so the parameter makes this stat's
    // own copy and the move avoids a second one.
    StatBase(std::string identifier, float value) : _identifier(std::move(identifier)), _value(value) {}

    const std::string& Identifier() const override { return _identifier; }
    float Value() const override { return _value; }
    void SetValue(float value) { _value = value; }

private:
    std::string _identifier;
    float _value = 0.0f;
};

} // namespace Game::Weapons
