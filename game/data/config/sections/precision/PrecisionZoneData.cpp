#include "game/data/config/sections/precision/PrecisionZoneData.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void PrecisionZoneData::HandleZone() {
    if (!_overrideDamageRatio) {
        DamageRatioOverride = 0.0f;
    }
    NormalizedVector3& p = positionPercentage;
    NormalizedVector3& s = sizePercentage;
    // The edges of the zone as it came; every later step reads these, not
    // the sizes it has already changed.
    float lo[3];
    float hi[3];
    for (int axis = 0; axis < 3; ++axis) {
        lo[axis] = p[axis] - s[axis] / 2.0f;
        hi[axis] = p[axis] + s[axis] / 2.0f;
    }
    // Shrink, about the centre, what sticks out of the unit's box.
    for (int axis = 0; axis < 3; ++axis) {
        const bool overTop = hi[axis] > 1.0f;
        const bool underBottom = lo[axis] < 0.0f;
        if (overTop && underBottom) {
            s[axis] -= 2.0f * std::max(hi[axis] - 1.0f, -lo[axis]);
        } else if (overTop) {
            s[axis] += 2.0f * (1.0f - hi[axis]);
        } else if (underBottom) {
            s[axis] += 2.0f * lo[axis];
        }
    }
    // A zone that already touches a face of the box stays as it is.
    const float lowest = std::min({lo[0], lo[1], lo[2]});
    const float highest = std::max({hi[0], hi[1], hi[2]});
    if (engine::Mathf::Approximately(lowest, 0.0f) || engine::Mathf::Approximately(highest, 1.0f)) {
        return;
    }
    // Otherwise it grows along the axis with the smallest margin until it
    // reaches the nearest face; the first axis wins a tie.
    int nearest = 0;
    float margin = std::min(lo[0], 1.0f - hi[0]);
    for (int axis = 1; axis < 3; ++axis) {
        const float axisMargin = std::min(lo[axis], 1.0f - hi[axis]);
        if (axisMargin < margin) {
            margin = axisMargin;
            nearest = axis;
        }
    }
    s[nearest] += 2.0f * margin;
}

void PrecisionZoneData::CheckDamageMultiplierType() {
    if (DamageMultiplierType == PrecisionZoneDamageMultiplierType::EnemyBaseHp ||
        DamageMultiplierType == PrecisionZoneDamageMultiplierType::TorpedoDamage) {
        return;
    }
    kit::Log::Error("PrecisionZoneData: \"multiplier_type\" " +
                    std::to_string(static_cast<int>(DamageMultiplierType)) +
                    " is neither EnemyBaseHp nor TorpedoDamage; the zone uses EnemyBaseHp");
    DamageMultiplierType = PrecisionZoneDamageMultiplierType::EnemyBaseHp;
}

void PrecisionZoneData::NormalizedVector3::Describe(kit::TypeBuilder<NormalizedVector3>& type) {
    // "x", "y" and "z" come with the base.
    type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionZoneData+NormalizedVector3")
        .Base<Game::Core::Vector3<float>>();
}

void PrecisionZoneData::Describe(kit::TypeBuilder<PrecisionZoneData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PrecisionZoneData")
        .OnAfterRead([](PrecisionZoneData& zone) {
            // No editor keeps the flag beside the files, so a zone read with
            // its own ratio keeps it when written back.
            zone._overrideDamageRatio = !engine::Mathf::Approximately(zone.DamageRatioOverride, 0.0f);
            zone.CheckDamageMultiplierType();
        })
        .OnBeforeWrite(&PrecisionZoneData::HandleZone);
    type.Field("EffectiveProjectileTypes", &PrecisionZoneData::EffectiveProjectileTypes).Json("projectiles");
    type.Field("DamageMultiplierType", &PrecisionZoneData::DamageMultiplierType).Json("multiplier_type");
    type.Field("DamageRatioOverride", &PrecisionZoneData::DamageRatioOverride)
        .Json("damage_ratio_override")
        .OmitDefault();
    type.Field("positionPercentage", &PrecisionZoneData::positionPercentage).Json("position");
    type.Field("sizePercentage", &PrecisionZoneData::sizePercentage).Json("size");
}

} // namespace Pellan::PellanKeltaIntegration::Load
