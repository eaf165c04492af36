#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"

namespace Game::Menus {

// The inventory screen's card: the base card with the ammunition's picture.
class AmmoInventoryItemViewV3 : public AmmoInventoryItemViewBase {
public:
    engine::Ref<engine::Image> _torpedoImage;

    void Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) override;

protected:
    void OnDestroy() override;
    // Shows the ammunition's shared picture on the image.
    void ShowPicture(const Weapons::AmmoBlueprint& ammo);

private:
    engine::Transient<engine::Ref<engine::Sprite>> _sprite;
};

} // namespace Game::Menus
