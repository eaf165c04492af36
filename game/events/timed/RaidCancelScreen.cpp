/*
 * Builds the raid give-up popup as a prefab and wires its two buttons. The builder given to
 * RegisterTemplate stores the buttons in the screen's refs, OnCreated attaches the click handlers
 * to them, and OnDestroyed takes the handlers off again. Back goes straight to UI_Close, while
 * cancel goes through OnCancel, which runs the abort callback first.
 */
#include "game/events/timed/RaidCancelScreen.h"

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/StandInLog.h"

namespace Game::Events {

Lumarth::UIFramework::ScreenInfo RaidCancelScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The builder captures nothing and works only on the root it is handed, so it can run long
    // after this function has returned.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(900.0f, 700.0f));
        auto* screen = root.AddComponent<RaidCancelScreen>();
        engine::Button* back = engine::UiFactory::CreateButton("_backButton", rect, "Back");
        back->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(-220.0f, -250.0f));
        screen->_backButton = back;
        engine::Button* cancel = engine::UiFactory::CreateButton("_cancelButton", rect, "Cancel raid");
        cancel->GetComponent<engine::RectTransform>()->SetAnchoredPosition(engine::Vector2(220.0f, -250.0f));
        screen->_cancelButton = cancel;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: only a lost raid mission needs it.
    info.LoadOnDemand = true;
    return info;
}

void RaidCancelScreen::OnCreated() {
    // A ref without a button is skipped, and the other button is still wired.
    if (engine::Button* back = _backButton.Get()) {
        back->onClick.AddListener([this] { UI_Close(); });
    }
    if (engine::Button* cancel = _cancelButton.Get()) {
        cancel->onClick.AddListener([this] { OnCancel(); });
    }
}

void RaidCancelScreen::OnOpening() {
    Core::StandInLog::Once("RaidCancelScreen",
                           "RaidCancelScreen is a stand-in: the raid level's rewards are not shown until the raid "
                           "event exists");
}

void RaidCancelScreen::OnCancel() {
    // Read before closing: the close may hand the screen new properties.
    std::function<void()> onAbort = Properties ? Properties->OnAbort : std::function<void()>();
    // Missing properties and an unset OnAbort both arrive here as an empty function, and calling
    // an empty std::function throws.
    if (onAbort) {
        onAbort();
    }
    UI_Close();
}

// The click handlers capture this, so they must not outlive the screen. RemoveAllListeners clears
// the whole list, including listeners added to these buttons from elsewhere.
void RaidCancelScreen::OnDestroyed() {
    if (engine::Button* back = _backButton.Get()) {
        back->onClick.RemoveAllListeners();
    }
    if (engine::Button* cancel = _cancelButton.Get()) {
        cancel->onClick.RemoveAllListeners();
    }
}

} // namespace Game::Events
