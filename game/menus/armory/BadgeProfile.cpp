#include "game/menus/armory/BadgeProfile.h"

#include "engine/device/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Game::Menus {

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

void BadgeProfile::OnDestroy() { _dismiss->Dispose(); }

} // namespace Game::Menus
