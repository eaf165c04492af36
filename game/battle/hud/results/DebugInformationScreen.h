#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "game/battle/hud/types/IDebugInformationScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"

namespace engine {
class Engine;
class Text;
} // namespace engine

namespace Game::Core::UI {

// The development builds' text panel (the difficulty in force, one value a
// line): it shows the text of its latest opening.
class DebugInformationScreen : public Lumarth::UIFramework::UIScreen<DebugInformationScreenProperties>,
                               public IDebugInformationScreen {
public:
    static constexpr std::string_view TemplateName = "DebugInformationScreen";

    // Editor field.
    engine::Ref<engine::Text> debugTextTmp;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Panel; }
    bool ShowBackground() const override { return false; }

    // What the label shows.
    std::string Text() const;

protected:
    void OnOpening() override;
};

} // namespace Game::Core::UI
