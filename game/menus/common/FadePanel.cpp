/*
 * Registers the prefab of a full-screen black fade and describes it to the UI framework. The
 * builder puts the panel, its transition and the image on one template and links them to each
 * other, since the transition reads its durations from the panel and draws on the image.
 */
#include "game/menus/common/FadePanel.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/FadePopupTransition.h"

namespace Game::Menus {

Lumarth::UIFramework::ScreenInfo FadePanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Anchors from 0 to 1 with a zero size delta stretch the rect over its whole parent,
        // whatever the resolution.
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* fade = root.AddComponent<FadePopupTransition>();
        auto* panel = root.AddComponent<FadePanel>();
        engine::Image* bg = engine::UiFactory::CreateImage("_bg", rect);
        bg->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        bg->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
        // Alpha starts at 0, so the panel covers nothing until its transition raises it.
        bg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        // The flow blocks input while it changes scenes; the picture itself
        // takes no taps.
        bg->raycastTarget = false;
        fade->_bg = bg;
        fade->_fadePanel = panel;
        panel->transition = fade;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Above every other overlay.
    info.OrderInLayer = 1000;
    return info;
}

void FadePanel::OnOpening() {
    // Properties passed by the caller are kept; only a panel opened without them gets a default
    // set.
    if (!Properties) {
        Properties = std::make_shared<FadePopupProperties>();
    }
}

} // namespace Game::Menus
