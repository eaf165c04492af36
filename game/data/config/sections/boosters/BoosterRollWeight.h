#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/player/types/BoosterType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How likely one booster is drawn at each re-roll of the offer.
class BoosterRollWeight {
public:
    Game::BoosterType Type = Game::BoosterType::Undefined;

    BoosterRollWeight() = default;
    BoosterRollWeight(Game::BoosterType type, std::vector<float> weights) : Type(type), _weights(std::move(weights)) {}

    // The weight at the rollCount-th re-roll; every re-roll past the list
    // keeps the last weight, a negative count the first. An empty list is a
    // configuration error: logged, and the booster weighs 0.
    float GetWeight(int32_t rollCount) const;

    static void Describe(kit::TypeBuilder<BoosterRollWeight>& type);

private:
    std::vector<float> _weights;
};

} // namespace Pellan::PellanKeltaIntegration::Load
