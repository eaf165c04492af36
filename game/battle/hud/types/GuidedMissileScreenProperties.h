#pragma once

#include <utility>

#include "engine/scene/Ref.h"
#include "game/battle/player/types/IInputProvider.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game {
class VirtualCamera;
}

namespace Game::Core::UI {

// Opens the guided-missile screen over one guidance: the projectile it
// follows first, the camera that films it, the steering limits and the
// stick that steers. The projectile and the stick belong to the guidance and
// are valid while it runs.
class GuidedMissileScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    GuidedMissileScreenProperties(Weapons::IProjectile* mainProjectile, engine::Ref<VirtualCamera> guidanceCamera,
                                  Weapons::GuidedAmmoParameters guidedAmmoParameters,
                                  Player::IInputProvider* inputProvider)
        : MainProjectile(mainProjectile),
          GuidanceCamera(std::move(guidanceCamera)),
          GuidedAmmoParameters(guidedAmmoParameters),
          InputProvider(inputProvider) {}

    Weapons::IProjectile* MainProjectile = nullptr;
    engine::Ref<VirtualCamera> GuidanceCamera;
    Weapons::GuidedAmmoParameters GuidedAmmoParameters;
    Player::IInputProvider* InputProvider = nullptr;
};

} // namespace Game::Core::UI
