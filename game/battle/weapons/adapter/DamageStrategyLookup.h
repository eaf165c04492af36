#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "kit/core/MainLoop.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The damage strategy class that a template names by text (a projectile's
// or a contact component's `damageStrategyType`), among the strategies the
// damage system registers. An empty name is the default strategy; a name
// that gives no damage strategy is reported once per name and engine, as a
// pool of a hundred projectiles from one template would otherwise say it a
// hundred times, and the default strategy applies.
class DamageStrategyLookup final : public kit::LoopService {
public:
    explicit DamageStrategyLookup(kit::MainLoop& loop) { static_cast<void>(loop); }

    // None for the default strategy (also outside a running loop).
    static const kit::TypeInfo* Find(std::string_view name, std::string_view user);

private:
    std::unordered_set<std::string> _reported;
};

} // namespace Game::Weapons
