#pragma once

#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/HomingGuidance.h"
#include "game/battle/weapons/projectiles/IHomingProjectile.h"
#include "game/battle/weapons/projectiles/Torpedo.h"

namespace Game::Weapons {

// A torpedo that runs straight for its first 50 units, then turns each
// physics step towards a point on its target's length (HomingGuidance). It
// measures only colliders of an IHaveColliders on the target's own object;
// everything else (water line, one health point, hits) is the torpedo's.
class HomingTorpedo : public Torpedo, public IHomingProjectile {
public:
    // 50 units, squared.
    static constexpr float StraightStretchSquared = 2500.0f;
    static constexpr float AngleLimit = HomingGuidance::AngleLimit;

    HomingTorpedo() = default;
    HomingTorpedo(const HomingTorpedo&) = default;

    void SetTarget(engine::Transform* target) override;
    engine::Vector3 TargetPosition() const { return _guidance->TargetPosition(); }
    const HomingGuidance& Guidance() const { return *_guidance; }

protected:
    void OnLaunched() override;
    void PostDeSpawn() override;
    void FixedUpdate() override;

private:
    engine::Transient<HomingGuidance> _guidance;
};

} // namespace Game::Weapons
