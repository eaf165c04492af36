/*
 * Builds the prefab that the fade panel is opened from, and before each opening or closing copies
 * the matching duration from the screen's properties onto the fade transition.
 */
#include "game/menus/popups/FadePanel.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/SimpleFadeTransition.h"

namespace Game::Menus {

Lumarth::UIFramework::ScreenInfo FadePanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::CanvasGroup>();
        auto* fadeTransition = root.AddComponent<Lumarth::UIFramework::SimpleFadeTransition>();
        auto* panel = root.AddComponent<FadePanel>();
        panel->transition = fadeTransition;
        // Both fields hold the same component: the hooks below write the durations through `fade`,
        // which keeps the concrete type.
        panel->fade = fadeTransition;
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Looked up by name, so it must come after Register.
    info.Template = engine.Prefabs().Get(name);
    // Above every other overlay.
    info.OrderInLayer = 1000;
    return info;
}

void FadePanel::OnOpening() {
    if (auto* transition = fade.Get()) {
        // Read anew at each opening, so a panel opened without properties gets the default and not
        // the last duration.
        transition->openDuration = Properties ? Properties->ShowDuration : FadePopupProperties::DefaultDuration;
    }
}

void FadePanel::OnClosing() {
    if (auto* transition = fade.Get()) {
        transition->closeDuration = Properties ? Properties->HideDuration : FadePopupProperties::DefaultDuration;
    }
}

} // namespace Game::Menus
