#pragma once

#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "game/core/util/math/Vector3.h"
#include "game/data/config/sections/precision/PrecisionZoneDamageMultiplierType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One box-shaped precision zone of a unit kind, in fractions (0 to 1 on each
// axis) of the unit's bounding box.
class PrecisionZoneData {
public:
    // Three fractions, indexable 0 (x), 1 (y), 2 (z); another index throws
    // std::out_of_range.
    struct NormalizedVector3 : Game::Core::Vector3<float> {
        using Vector3::Vector3;

        engine::Vector3 ToVector() const { return {x, y, z}; }
        bool operator==(const NormalizedVector3&) const = default;

        static void Describe(kit::TypeBuilder<NormalizedVector3>& type);
    };

    // Projectile blueprint ids that trigger the zone.
    std::vector<std::string> EffectiveProjectileTypes{"BasicTorpedoHead", "HomingTorpedoHead", "GuidedTorpedoHead",
                                                      "HeavyTorpedoHead", "20.3cmSKC-34Pellet"};
    // Used with the zone's own ratio.
    PrecisionZoneDamageMultiplierType DamageMultiplierType = PrecisionZoneDamageMultiplierType::EnemyBaseHp;
    // The zone's own ratio, 0 or more; (about) 0 means the section's ratio
    // and multiplier type apply.
    float DamageRatioOverride = 0.0f;
    NormalizedVector3 positionPercentage{0.5f, 0.5f, 0.5f};
    NormalizedVector3 sizePercentage{1.0f, 1.0f, 0.25f};

    PrecisionZoneData() = default;
    PrecisionZoneData(bool overrideDamageRatio, float damageRatioOverride)
        : DamageRatioOverride(damageRatioOverride), _overrideDamageRatio(overrideDamageRatio) {}

    engine::Vector3 Position() const { return positionPercentage.ToVector(); }
    engine::Vector3 Size() const { return sizePercentage.ToVector(); }
    engine::Bounds Bounds() const { return engine::Bounds(Position(), Size()); }
    bool OverridesDamageRatio() const { return _overrideDamageRatio; }

    // Before writing: the ratio goes unless the zone keeps its own, and a
    // zone sticking out of the unit's box is shrunk into it and then grown
    // to its nearest face (see the .cpp).
    void HandleZone();
    // After reading: the reader takes any number of the enum's byte, and a
    // kind outside the two would fail every hit in the zone; it is logged
    // and read as EnemyBaseHp.
    void CheckDamageMultiplierType();

    static void Describe(kit::TypeBuilder<PrecisionZoneData>& type);

private:
    // Not written. A zone read from a file keeps the ratio it was given.
    bool _overrideDamageRatio = false;
};

} // namespace Pellan::PellanKeltaIntegration::Load
