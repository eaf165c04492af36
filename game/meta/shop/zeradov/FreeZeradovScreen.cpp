/*
 * Builds the free gift popup and runs its one interaction. RegisterTemplate registers a builder
 * that makes the text and the button and keeps them in the screen's refs; OnOpening then fills in
 * the amount and connects the button, and OnClosing drops that connection. Closing is all the
 * button does here, so a claim reaches other code only as the close of this screen.
 */
#include "game/meta/shop/zeradov/FreeZeradovScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/core/ui/UITransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Game::Meta::Shop {

Lumarth::UIFramework::ScreenInfo FreeZeradovScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<FreeZeradovScreen>();
        screen->_amountText = engine::UiFactory::CreateText("_amountText", rect, "");
        engine::Button* claim = engine::UiFactory::CreateButton("_claimButton", rect, "Claim");
        claim->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, -300.0f});
        screen->_claimButton = claim;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

void FreeZeradovScreen::OnOpening() {
    if (engine::Button* claim = _claimButton.Get()) {
        *_claim = claim->onClick.Subscribe([this] { UI_Close(); });
    }
    // With no Properties the text reads +0.
    if (engine::Text* amount = _amountText.Get()) {
        amount->SetText("+" + std::to_string(Properties ? Properties->FreeAmount : 0));
    }
}

void FreeZeradovScreen::OnClosing() {
    *_claim = kit::Disposable();
}

} // namespace Game::Meta::Shop
