/*
 * Builds the panel's template in code and fills its label when it opens. RegisterTemplate gives
 * the template a child named "_text", and Label finds it by that same name, so the two strings
 * have to match. OnOpening writes through Label and Text reads back through it; no separate copy
 * of the text is kept here.
 */
#include "game/battle/hud/standins/DebugInformationScreenStandIn.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/ScreenInfo.h"

namespace Game::Core::UI {

Lumarth::UIFramework::ScreenInfo DebugInformationScreenStandIn::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        root.AddComponent<DebugInformationScreenStandIn>();
        engine::Text* label = engine::UiFactory::CreateText("_text", rect, "");
        label->raycastTarget = false;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

std::string DebugInformationScreenStandIn::Text() const {
    const engine::Text* label = Label();
    return label ? label->text() : std::string();
}

void DebugInformationScreenStandIn::OnOpening() {
    StandInScreen<IDebugInformationScreen>::OnOpening();
    auto properties = std::dynamic_pointer_cast<DebugInformationScreenProperties>(Properties);
    if (engine::Text* label = Label()) {
        // Without properties of the expected type the label is cleared, so the text of an earlier
        // opening does not stay.
        label->SetText(properties ? properties->Text : std::string());
    }
}

// Null when the child or its Text component is missing; both callers check for that.
engine::Text* DebugInformationScreenStandIn::Label() const {
    engine::Transform* child = gameObject()->transform()->Find("_text");
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

} // namespace Game::Core::UI
