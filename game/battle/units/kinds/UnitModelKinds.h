#pragma once

#include <string_view>

#include "engine/scene/SceneFwd.h"

namespace Game::Units {

struct UnitModelData;

// The template builders of the unit models, one per model kind, named by a
// model file's "Template". A builder lays out the components of the kind on
// the template's root and fills them from the file's values; a later kind
// (ships with their hull, planes) is one more row in UnitModelKinds.cpp.
class UnitModelKinds {
public:
    using Builder = void (*)(engine::GameObject& root, const UnitModelData& data);

    // The builder of the kind; null for a name no row has.
    static Builder Find(std::string_view kind);
};

} // namespace Game::Units
