/*
 * Shows a block of text handed over in the screen's opening properties. RegisterTemplate builds
 * the prefab with one label and stores it in debugTextTmp, OnOpening copies the text into that
 * label, and Text reads it back from there. The label is the only place the text is kept.
 */
#include "game/battle/hud/results/DebugInformationScreen.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI {

// Returns an empty string when no label is wired.
std::string DebugInformationScreen::Text() const {
    const engine::Text* label = debugTextTmp.Get();
    return label ? label->text() : std::string();
}

void DebugInformationScreen::OnOpening() {
    if (engine::Text* label = debugTextTmp.Get()) {
        // Opening without properties clears the label, so the text of an earlier opening does not
        // linger.
        label->SetText(Properties ? Properties->Text : std::string());
    }
}

Lumarth::UIFramework::ScreenInfo DebugInformationScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<DebugInformationScreen>();
        engine::Text* label = engine::UiFactory::CreateText("debugTextTmp", rect, "");
        // Top left, under the counters, out of the way of the battle.
        label->rectTransform()->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        label->rectTransform()->SetPivot(engine::Vector2(0.0f, 1.0f));
        // With anchor and pivot both at the top left, the label's corner sits 40 right of and 420
        // below the panel's corner; its box spans 40 to 680 across and 420 to 1020 down.
        label->rectTransform()->SetAnchoredPosition(engine::Vector2(40.0f, -420.0f));
        label->rectTransform()->SetSizeDelta(engine::Vector2(640.0f, 600.0f));
        screen->debugTextTmp = label;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: development builds only open it.
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
