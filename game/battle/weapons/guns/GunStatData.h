/*
 * Holds the base numbers of one gun blueprint as typed fields and offers them both through plain
 * getters and, by overriding PopulateStatDictionary, as a stat map for the base class.
 */
#pragma once

#include <cstdint>

#include "game/battle/weapons/guns/GunStatType.h"
#include "game/battle/weapons/types/IGunStatData.h"
#include "game/battle/weapons/types/StatDataBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// A gun blueprint's base stats. The recoil range is read as the MaxRecoilAngle stat.
class GunStatData final : public StatDataBase<GunStatType>, public IGunStatData {
public:
    GunStatData() = default;
    // Arguments are matched by position only: the two counts come first, then four floats, so
    // swapping two neighbours of the same type still compiles.
    GunStatData(uint32_t roundsPerMinute, uint32_t magazineCapacity, float reloadDuration, float maxRecoilRange,
                float recoilRecoveryDuration, float recoilGainRatio)
        : _roundsPerMinute(roundsPerMinute), _magazineCapacity(magazineCapacity), _reloadDuration(reloadDuration),
          _maxRecoilRange(maxRecoilRange), _recoilRecoveryDuration(recoilRecoveryDuration),
          _recoilGainRatio(recoilGainRatio) {}

    uint32_t RoundsPerMinute() const { return _roundsPerMinute; }
    uint32_t MagazineCapacity() const { return _magazineCapacity; }
    float ReloadDuration() const { return _reloadDuration; }
    float MaxRecoilRange() const { return _maxRecoilRange; }
    float RecoilRecoveryDuration() const { return _recoilRecoveryDuration; }
    float RecoilGainRatio() const { return _recoilGainRatio; }

    static void Describe(kit::TypeBuilder<GunStatData>& type);

protected:
    StatMap PopulateStatDictionary() const override;

private:
    // At 600 a gun waits 60 / 600 = 0.1 seconds between shots; at 0 GunBase uses its shortest
    // delay instead.
    uint32_t _roundsPerMinute = 0;
    uint32_t _magazineCapacity = 0;
    float _reloadDuration = 0.0f;
    float _maxRecoilRange = 0.0f;
    float _recoilRecoveryDuration = 0.0f;
    // Share of the maximum recoil added per shot: with a maximum of 10 degrees and 0.25, each shot
    // adds 2.5.
    float _recoilGainRatio = 0.0f;
};

} // namespace Game::Weapons
