/*
 * Registers a prefab whose build callback assembles the screen through the base's Fill, then
 * returns a ScreenInfo that points at it and is loaded on demand.
 */
#include "game/meta/shop/zeradov/ZeradovOfferScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo ZeradovOfferScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        // The rect has to be added first, because Fill fetches it from the root.
        root.AddComponent<engine::RectTransform>();
        Fill(root, *root.AddComponent<ZeradovOfferScreen>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Meta::Shop
