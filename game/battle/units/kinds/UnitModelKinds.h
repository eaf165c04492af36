#pragma once

#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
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

    // A higher layer's part of a kind: the destroyers' behaviours belong to
    // the weapons, which the units cannot name, so the weapons add them to
    // the destroyer kinds of an engine (from the composition root, before
    // its first level). Each extension runs after the kind's own builder, in
    // the order they were added, for every model of the kind that the engine
    // builds afterwards; adding one again changes nothing. A kind no row has is
    // refused (logged).
    static void Extend(engine::Engine& engine, std::string_view kind, Builder extension);
    // The running engine's extensions of the kind; none without an engine.
    static std::vector<Builder> ExtensionsOf(std::string_view kind);
};

} // namespace Game::Units
