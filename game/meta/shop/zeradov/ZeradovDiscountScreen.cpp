/*
 * Registers the discount popup's template, whose root gets a RectTransform first and then the
 * screen component, and hands both root and screen to Fill, so this class adds little more than a
 * template name and a type to its base.
 */
#include "game/meta/shop/zeradov/ZeradovDiscountScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/shop/cards/ShopSkipitCard.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo ZeradovDiscountScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        Fill(root, *root.AddComponent<ZeradovDiscountScreen>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Meta::Shop
