/*
 * Shows a badge until it is dismissed, with one integer preference as the memory: Start reads it
 * and either hides the object or subscribes the button, and Dismiss writes 1 and hides it. SetNew
 * writes 0, which a badge notices only when its Start next runs.
 */
#include "game/menus/armory/BadgeProfile.h"

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Menus {

BadgeProfile* BadgeProfile::Build(engine::RectTransform& profileEntry) {
    engine::Button* button = engine::UiFactory::CreateButton("BadgeProfile", &profileEntry, "");
    auto* rect = button->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(40.0f, 40.0f));
    rect->SetAnchoredPosition(engine::Vector2(280.0f, 50.0f));
    auto* badge = button->gameObject()->AddComponent<BadgeProfile>();
    badge->buttonToHideForever = button;
    return badge;
}

void BadgeProfile::SetNew() {
    engine::PlayerPrefs::SetInt(CompletedKey, 0);
    engine::PlayerPrefs::Save();
}

void BadgeProfile::Start() {
    if (engine::PlayerPrefs::GetInt(CompletedKey, 0) > 0) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Button* button = buttonToHideForever.Get()) {
        *_dismiss = button->onClick.Subscribe([this] { Dismiss(); });
    }
}

void BadgeProfile::Dismiss() {
    _dismiss->Dispose();
    engine::PlayerPrefs::SetInt(CompletedKey, 1);
    engine::PlayerPrefs::Save();
    gameObject()->SetActive(false);
}

// Runs after Dismiss has already disposed the handle, and also when Start returned early without
// subscribing.
void BadgeProfile::OnDestroy() { _dismiss->Dispose(); }

} // namespace Game::Menus
