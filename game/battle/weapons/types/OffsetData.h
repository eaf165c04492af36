#pragma once

#include "game/core/util/scene/TransformData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// Where a projectile sits relative to its ammunition when it is launched;
// the position and the rotation count, the scale is carried along.
// JSON: {"offset_data": {"position": {x, y, z}, "rotation": {x, y, z, w},
// "scale": {x, y, z}}}, a missing component 0 (a missing rotation is the
// identity, a missing scale one).
class OffsetData {
public:
    Util::Helpers::TransformData TransformData;

    bool operator==(const OffsetData& other) const;

    static void Describe(kit::TypeBuilder<OffsetData>& type);
};

} // namespace Game::Weapons
