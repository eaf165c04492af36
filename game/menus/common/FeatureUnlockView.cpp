/*
 * Keeps the hint's text and its object's active state in step on each SetUnlock call.
 */
#include "game/menus/common/FeatureUnlockView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/util/StandInLog.h"
#include "game/data/config/sections/progression/FeatureUnlockConfig.h"

namespace Game::Menus {

void FeatureUnlockView::SetUnlock(const Pellan::PellanKeltaIntegration::Load::FeatureUnlockConfig* config) {
    Core::StandInLog::Once("FeatureUnlockView",
                           "FeatureUnlockView is a stand-in: a feature unlock shows the feature's value as text");
    // The null check comes first, so the config is read only if there is one.
    const bool show = config && (showUnlocked || !config->IsUnlocked());
    // Cleared when hidden, so no earlier feature's value stays behind.
    _shown = show ? config->FeatureValue : std::string();
    if (engine::Text* text = label.Get()) {
        text->SetText(_shown);
    }
    gameObject()->SetActive(show);
}

} // namespace Game::Menus
