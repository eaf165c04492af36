#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"

namespace Game::Meta::Shop {

// A torpedo in the shop's list: always drawn as available, with its shop picture.
class ShopTorpedoInventoryItem : public Menus::AmmoInventoryItemViewBase {
public:
    engine::Ref<engine::Image> _icon;

    void Initialize(const Weapons::AmmoBlueprint& ammo, Menus::AmmoInventoryViewState state,
                    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlock) override;

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Meta::Shop
