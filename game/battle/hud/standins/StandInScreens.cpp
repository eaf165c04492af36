#include "game/battle/hud/standins/StandInScreens.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/tutorials/TutorialFingerScreen.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UISettings.h"
#include "kit/core/Log.h"

namespace Game::Core::UI {
namespace {

template <class TScreen>
Lumarth::UIFramework::ScreenInfo Template(engine::Engine& engine, const std::string& name) {
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<TScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a run that never fights builds none of them.
    info.LoadOnDemand = true;
    return info;
}

} // namespace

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
    // No battle screen stands in any more; the finger, real now, is still
    // registered here, where the game and its rigs take the battle's late
    // panels from.
    screens.push_back(TutorialFingerScreen::RegisterTemplate(engine));
    // What the main menu opens and is not built yet: the ammunition inventory.
    screens.push_back(Template<StandInScreen<IAmmoInventoryScreen>>(engine, "AmmoInventoryScreen"));
}

} // namespace Game::Core::UI
