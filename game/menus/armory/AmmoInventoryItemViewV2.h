#pragma once

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/armory/AmmoInventoryItemViewV3.h"

namespace Game::Menus {

// The card of the shared places: the pictured card, sized by its state, with
// the shared lock text.
class AmmoInventoryItemViewV2 : public AmmoInventoryItemViewV3 {
public:
    engine::Ref<engine::RectTransform> _cardRect;
    engine::Vector2 _sizeUnlocked{0.0f, 0.0f};
    engine::Vector2 _sizeLocked{0.0f, 0.0f};

    std::string ReturnLocalizedLockedText(
        const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) const override;
    void Initialize(const Weapons::AmmoBlueprint& ammo, ViewState state,
                    const Pellan::PellanKeltaIntegration::Load::UnlockConfiguration& unlockConfig) override;
};

} // namespace Game::Menus
