#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/util/math/Vector2.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// How an enemy attack controller fires: the pause between salvos, drawn
// from `attackInterval` (seconds, x to y); the wait between the player's
// reveal and the first attack; the stat overrides of the ammunition's
// projectiles (0: none); and the salvo, one element after another. A unit
// model's file carries it with each of its attacks.
struct AttackConfiguration {
    enum class TriggerType : int32_t {
        // One squeeze of the trigger.
        Single = 0,
        // The trigger held for `duration` seconds.
        Hold = 1,
    };

    struct FireSalvo {
        TriggerType triggerType = TriggerType::Single;
        // Seconds of wait before this element.
        float delay = 0.0f;
        // Seconds a Hold keeps the trigger.
        float duration = 0.0f;

        static void Describe(kit::TypeBuilder<FireSalvo>& type);
    };

    Core::Vector2<float> attackInterval;
    float fireDelay = 0.0f;
    uint32_t damageOverride = 0;
    uint32_t projectileSpeedOverride = 0;
    // Missing: every attack is one squeeze of the trigger. Present but empty:
    // salvos that fire nothing.
    std::optional<std::vector<FireSalvo>> fireConfigurations;

    static void Describe(kit::TypeBuilder<AttackConfiguration>& type);
};
void Describe(kit::EnumBuilder<AttackConfiguration::TriggerType>& e);

} // namespace Game::Weapons
