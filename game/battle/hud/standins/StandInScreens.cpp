#include "game/battle/hud/standins/StandInScreens.h"

#include "engine/core/Engine.h"
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"

namespace Game::Core::UI {

void StandInScreens::Register(engine::Engine& engine, Lumarth::UIFramework::UISettings& settings) {
    Lumarth::UIFramework::LayerInfo* panels = nullptr;
    for (Lumarth::UIFramework::LayerInfo& layer : settings.layers) {
        if (layer.Name == GameUISettings::PanelLayer) {
            panels = &layer;
        }
    }
    if (!panels) {
        kit::Log::Error("The battle's stand-in screens need the panel layer; none are registered");
        return;
    }
    auto& screens = panels->Screens;
    // No screen stands in any more; the finger, real now, is still
    // registered here, where the game and its rigs take the battle's late
    // panels from.
    screens.push_back(TutorialFingerScreen::RegisterTemplate(engine));
}

} // namespace Game::Core::UI
