/*
 * Records the time of each shot fired with ammo the player owns and averages the gaps between
 * them. The bus handler filters the signals and passes the engine's time to AddShotTime, and
 * GetAverage works the result out from the stored times on each call.
 */
#include "game/battle/mission/AverageShotGapCalculator.h"

#include "engine/core/Time.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace {
constexpr size_t InitialCapacity = 4;
}

AverageShotGapCalculator::AverageShotGapCalculator(kit::DiContainer& container)
    : AverageShotGapCalculator(container.Resolve<kit::SignalBus>(),
                               container.TryResolve<Game::Weapons::OwnershipHandler>()) {}

AverageShotGapCalculator::AverageShotGapCalculator(kit::SignalBus& signalBus,
                                                   const Game::Weapons::OwnershipHandler* ownershipHandler) {
    _shotTimes.reserve(InitialCapacity);
    _playerFireHandle = signalBus.Subscribe<Game::Weapons::IAmmoFiredSignal>(
        [this, ownershipHandler](const Game::Weapons::IAmmoFiredSignal& signal) {
            // Without an ownership handler no shot can be attributed to the player, so none is
            // recorded and the average stays 0.
            if (ownershipHandler && ownershipHandler->IsOwnedBy(Game::Weapons::OwnerRef::KeyOf(signal.Ammo()),
                                                                Game::Player::PlayerConstants::PlayerOwnershipKey)) {
                AddShotTime(static_cast<float>(engine::Time::time()));
            }
        });
}

AverageShotGapCalculator::~AverageShotGapCalculator() = default;

void AverageShotGapCalculator::AddShotTime(float time) {
    _shotTimes.push_back(time);
}

float AverageShotGapCalculator::GetAverage() const {
    // A gap needs two shots. Returning early also keeps size() - 1 from being 0, or from wrapping
    // around when the list is empty.
    if (_shotTimes.size() < 2) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (size_t i = 1; i < _shotTimes.size(); ++i) {
        sum += _shotTimes[i] - _shotTimes[i - 1];
    }
    // There is one gap fewer than there are shots: times 1, 2 and 4 give gaps of 1 and 2, so the
    // average is 3 / 2 = 1.5.
    return sum / static_cast<float>(_shotTimes.size() - 1);
}
