#include "game/menus/armory/AmmoInventoryView.h"

#include <exception>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/util/StandInLog.h"
#include "game/data/config/sections/weapons/AmmoConfigData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "kit/core/Log.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::AmmoConfigData;
using Pellan::PellanKeltaIntegration::Load::UnlockConfiguration;

AmmoInventoryViewState AmmoInventoryView::GetViewState(const AmmoConfigData& ammo) const {
    if (!_inventory || !_inventory->IsEnabled(ammo.AmmoType)) {
        return AmmoInventoryViewState::ComingSoon;
    }
    return _inventory->IsUnlocked(ammo.AmmoType) ? AmmoInventoryViewState::Enabled
                                                 : AmmoInventoryViewState::UnlockRequired;
}

void AmmoInventoryView::Build(const std::vector<AmmoConfigData>& ammo) {
    Core::StandInLog::Once("AmmoInventoryView",
                           "AmmoInventoryView is a stand-in: the ammunition list shows names and lock texts only");
    _used = 0;
    for (const AmmoConfigData& entry : ammo) {
        if (Lists(GetViewState(entry))) {
            InstantiateItem(entry);
        }
    }
    for (size_t i = _used; i < _items.size(); ++i) {
        if (_items[i]) {
            _items[i]->gameObject()->SetActive(false);
        }
    }
}

AmmoInventoryItemViewBase* AmmoInventoryView::InstantiateItem(const AmmoConfigData& ammo) {
    if (_used >= _items.size()) {
        if (!_itemTemplate) {
            return nullptr;
        }
        _items.emplace_back(engine::Object::Instantiate(_itemTemplate.Get(), transform()));
    }
    AmmoInventoryItemViewBase* item = _items[_used++].Get();
    if (!item) {
        return nullptr;
    }
    item->gameObject()->SetActive(true);
    UnlockConfiguration unlock;
    try {
        unlock = ammo.UnlockConfiguration();
    } catch (const std::exception& error) {
        kit::Log::Error(std::string("AmmoInventoryView: the unlock of ") + ammo.AmmoType +
                        " is not known: " + error.what());
    }
    item->Initialize(ammo, GetViewState(ammo), unlock);
    return item;
}

} // namespace Game::Menus
