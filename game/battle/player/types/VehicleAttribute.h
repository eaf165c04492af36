#pragma once

#include <memory>
#include <vector>

#include "game/battle/player/types/VehicleAttributeType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

// The base of a vehicle's special attributes (polymorphic records named by
// their "type"). The attribute classes and their JSON reader come with the
// attributes themselves; until then no attribute class exists, so an
// attribute list reads as its entries' count of errors and an empty list
// reads cleanly.
class VehicleAttribute {
public:
    virtual ~VehicleAttribute() = default;
    virtual VehicleAttributeType AttributeType() const = 0;

    static void Describe(kit::TypeBuilder<VehicleAttribute>& type);

protected:
    VehicleAttribute() = default;
    VehicleAttribute(const VehicleAttribute&) = default;
    VehicleAttribute& operator=(const VehicleAttribute&) = default;
};

// A vehicle's attribute list: shared, not copied, when one vehicle's data
// takes another's; none is not the same as empty.
using VehicleAttributeList = std::shared_ptr<std::vector<std::shared_ptr<VehicleAttribute>>>;

} // namespace Game::Player
