#pragma once

#include <vector>

namespace engine {
class Engine;
}
namespace Lumarth::UIFramework {
struct ScreenInfo;
}

namespace Game::Core::UI {

// The battle's weapon panel alternatives as the panel layer holds them:
// the gun panels, then the two zoom panels. Each screen's TestActive picks
// it from the battle UI configuration; the order only matters when none
// does (then the first of an interface is taken).
class GunPanels {
public:
    static std::vector<Lumarth::UIFramework::ScreenInfo> RegisterTemplates(engine::Engine& engine);
};

} // namespace Game::Core::UI
