/*
 * Builds the popup's prefab in code and connects its two buttons to the callbacks in the
 * properties the popup was opened with. The prefab is registered once by name and handed out
 * through a ScreenInfo. Opening subscribes to the clicks, and destruction replaces both
 * subscriptions with empty ones.
 */
#include "game/meta/shop/infiniteoffer/VeteransDayPopup.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UITransition.h"

namespace Game::Shop {

Lumarth::UIFramework::ScreenInfo VeteransDayPopup::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // A second call finds the name taken and goes straight to the ScreenInfo, so the template can
    // be asked for repeatedly.
    if (!engine.Prefabs().Contains(name)) {
        engine.Prefabs().Register(name, [](engine::GameObject& root) {
            auto* rect = root.AddComponent<engine::RectTransform>();
            auto* popup = root.AddComponent<VeteransDayPopup>();
            engine::Button* get = engine::UiFactory::CreateButton("getButton", rect, "Get");
            get->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -300.0f});
            popup->getButton = get;
            engine::Button* close = engine::UiFactory::CreateButton("closeButton", rect, "X");
            close->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({400.0f, 600.0f});
            popup->closeButton = close;
        });
    }
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void VeteransDayPopup::OnOpening() {
    if (engine::Button* get = getButton.Get()) {
        *_get = get->onClick.Subscribe([this] {
            // The properties are read at the press, not captured at opening, and either they or
            // the callback may be missing.
            if (Properties && Properties->GetButtonPressed) {
                Properties->GetButtonPressed();
            }
        });
    }
    if (engine::Button* close = closeButton.Get()) {
        *_close = close->onClick.Subscribe([this] {
            // The close is requested before the callback runs, so the callback is called on a
            // popup already told to close.
            UI_Close();
            if (Properties && Properties->CloseButtonPressed) {
                Properties->CloseButtonPressed();
            }
        });
    }
}

void VeteransDayPopup::OnDestroyed() {
    *_get = kit::Disposable();
    *_close = kit::Disposable();
}

} // namespace Game::Shop
