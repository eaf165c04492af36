#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"

namespace Game::Data {
class PlayerAmmoInventoryData;
}

namespace Game::Menus {

// The armory's ammunition list: an item per ammunition, each in its view
// state (coming soon while not enabled, then locked until unlocked).
class AmmoInventoryView : public engine::MonoBehaviour {
public:
    // Copied for every item beyond those made.
    engine::Ref<AmmoInventoryItemViewBase> _itemTemplate;
    std::vector<engine::Ref<AmmoInventoryItemViewBase>> _items;

    void UseInventory(const Data::PlayerAmmoInventoryData& inventory) { _inventory = &inventory; }
    // Items for the configured ammunition, in order; the rest hidden.
    void Build(const std::vector<Pellan::PellanKeltaIntegration::Load::AmmoConfigData>& ammo);
    AmmoInventoryViewState GetViewState(const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammo) const;
    // Makes (or reuses) the next item, shows it and initialises it.
    AmmoInventoryItemViewBase* InstantiateItem(const Pellan::PellanKeltaIntegration::Load::AmmoConfigData& ammo);

protected:
    // Whether the list has an item for an ammunition in this state.
    virtual bool Lists(AmmoInventoryViewState state) const {
        static_cast<void>(state);
        return true;
    }

private:
    const Data::PlayerAmmoInventoryData* _inventory = nullptr;
    size_t _used = 0;
};

} // namespace Game::Menus
