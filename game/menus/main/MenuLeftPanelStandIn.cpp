/*
 * Registers an empty panel under the same template name as MenuLeftPanel, so both claim one entry
 * in an engine's prefab registry.
 */
#include "game/menus/main/MenuLeftPanelStandIn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/StandInLog.h"

namespace Game::Menus {

Lumarth::UIFramework::ScreenInfo MenuLeftPanelStandIn::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<MenuLeftPanelStandIn>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

// Openings can repeat, so the notice goes through Once, keyed by the panel's name, instead of
// being logged at each of them.
void MenuLeftPanelStandIn::OnOpening() {
    Core::StandInLog::Once("MenuLeftPanel", "IMenuLeftPanel is a stand-in: the main menu's left panel is empty");
}

} // namespace Game::Menus
