#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"

namespace Game::Weapons {

// The data a gun reads of its blueprint. What it holds beyond the
// ammunition list comes with the guns themselves.
class IGunData : public IBlueprintObjectData {
protected:
    IGunData() = default;
    IGunData(const IGunData&) = default;
    IGunData& operator=(const IGunData&) = default;
};

} // namespace Game::Weapons
