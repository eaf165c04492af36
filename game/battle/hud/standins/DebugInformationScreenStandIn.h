#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IDebugInformationScreen.h"

namespace engine {
class Engine;
class Text;
} // namespace engine
namespace Lumarth::UIFramework {
struct ScreenInfo;
}

namespace Game::Core::UI {

// Stands in for the debug information panel: its one label ("_text") shows
// the text it was opened with, so a dump of the screens shows it too.
class DebugInformationScreenStandIn final : public StandInScreen<IDebugInformationScreen> {
public:
    static constexpr const char* TemplateName = "StandIn.DebugInformationScreen";

    // The template: the panel and its label.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // What the panel shows; empty when opened without properties.
    std::string Text() const;

protected:
    void OnOpening() override;

private:
    engine::Text* Label() const;
};

} // namespace Game::Core::UI
