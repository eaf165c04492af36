/*
 * Fills in the toast's message, times its closing and registers the prefab it is made from. Each
 * opening replaces the running wait with a new one.
 */
#include "game/menus/common/ToastPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void ToastPopup::OnOpening() {
    // Without properties there is neither a text nor a duration, so no wait is started.
    if (!Properties) {
        return;
    }
    if (engine::Text* description = descriptionText.Get()) {
        description->SetText(Properties->DescriptionText);
    }
    // A toast reopened during its wait gets the full duration again; the old wait would close it
    // too early.
    _wait->Kill();
    kit::Sequence wait = kit::Tweens::Sequence();
    wait.AppendInterval(Properties->ToastDuration);
    wait.OnComplete([this] { UI_Close(); });
    *_wait = wait;
}

void ToastPopup::OnDestroyed() {
    // The wait's callback holds this object, so it must not fire after destruction.
    _wait->Kill();
}

Lumarth::UIFramework::ScreenInfo ToastPopup::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(700.0f, 140.0f));
        auto* toast = root.AddComponent<ToastPopup>();
        engine::Text* text = engine::UiFactory::CreateText("descriptionText", rect, "");
        text->raycastTarget = false;
        toast->descriptionText = text;
    });
    Lumarth::UIFramework::ScreenInfo info;
    // The prefab has to be registered above before it can be fetched by the same name.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
