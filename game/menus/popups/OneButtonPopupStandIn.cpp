/*
 * Registers a bare popup template, a rect and the popup component with no transition or visuals,
 * and logs a notice when the popup opens.
 */
#include "game/menus/popups/OneButtonPopupStandIn.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/StandInLog.h"

namespace Game::Menus {

Lumarth::UIFramework::ScreenInfo OneButtonPopupStandIn::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<OneButtonPopupStandIn>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    // The template is fetched under the name registered above, so the two calls must keep this
    // order.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void OneButtonPopupStandIn::OnOpening() {
    // The first argument names the notice; Once is called at every opening and leaves it to the
    // log to drop repeats.
    Core::StandInLog::Once("OneButtonPopup",
                           "IOneButtonPopup is a stand-in: the popup keeps its texts and closes when asked");
}

} // namespace Game::Menus
