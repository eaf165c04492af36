#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The events that refill a score-based cooldown.
enum class ScoreType : int32_t { RoundFired = 0, DamageDealt = 1, DamageReceived = 2, PerfectShot = 3, PerSecond = 4 };
void Describe(kit::EnumBuilder<ScoreType>& e);

// One refill rule of a score-based cooldown.
class ScoreData {
public:
    // The fill ratio used instead when this ammunition caused the event.
    class AmmunitionTypeOverride {
    public:
        // Ammunition blueprint id.
        std::string AmmoId;
        float FillRatio = 0.0f;

        static void Describe(kit::TypeBuilder<AmmunitionTypeOverride>& type);
    };

    Load::ScoreType ScoreType = Load::ScoreType::RoundFired;
    // Share of the whole cooldown refilled per event (per second for
    // PerSecond), 0 to 1.
    float FillRatio = 0.0f;
    // Left out when absent.
    std::optional<std::vector<AmmunitionTypeOverride>> AmmunitionOverrides;

    // The score types whose events know their ammunition, so per-ammunition
    // overrides apply.
    bool ShouldRenderAmmoTypes() const {
        return ScoreType == Load::ScoreType::RoundFired || ScoreType == Load::ScoreType::DamageDealt ||
               ScoreType == Load::ScoreType::PerfectShot;
    }

    // Before writing: the overrides go where they cannot apply, and an empty
    // list goes everywhere; an unknown score type keeps what it has.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<ScoreData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
