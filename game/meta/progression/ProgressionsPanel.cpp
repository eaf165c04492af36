/*
 * Builds the panel that holds the torpedo, gun and bonus progress views and decides whether it
 * shows. UpdateView hands the views their starting values once, on the first call that finds a
 * player of level 1 or higher, and then sets the panel's alpha by which views are switched on.
 * StartTransitions sets that alpha again by a narrower rule. The views' own active flags are what
 * both decisions read.
 */
#include "game/meta/progression/ProgressionsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/UIGrayscale.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/config/sections/weapons/AmmoConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/progression/BonusProgressView.h"
#include "game/meta/progression/GunProgressView.h"
#include "game/meta/progression/TorpedosProgressView.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::AmmoConfiguration;
using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;

ProgressionsPanel* ProgressionsPanel::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("ProgressionsPanel", parent);
    // Switched off before any component is added, so nothing wakes half built. The panel is
    // returned in that state, and switching it on is left to the caller.
    root->gameObject()->SetActive(false);
    auto* panel = root->gameObject()->AddComponent<ProgressionsPanel>();
    panel->canvasGroup = root->gameObject()->AddComponent<engine::CanvasGroup>();
    TorpedosProgressView* torpedoes = TorpedosProgressView::Create(root);
    GunProgressView* guns = GunProgressView::Create(root);
    BonusProgressView* bonus = BonusProgressView::Create(root);
    // Switched on under the switched-off panel: they wake with it.
    torpedoes->gameObject()->SetActive(true);
    guns->gameObject()->SetActive(true);
    bonus->gameObject()->SetActive(true);
    panel->torpedosProgressView = torpedoes;
    panel->gunProgressView = guns;
    panel->bonusProgressView = bonus;
    return panel;
}

bool ProgressionsPanel::TorpedoViewOn() const {
    const TorpedosProgressView* view = torpedosProgressView.Get();
    // activeSelf is the view's own switch and ignores the parents, so a view can count as on while
    // the whole panel is off. A missing view counts as off.
    return view && view->gameObject()->activeSelf();
}

bool ProgressionsPanel::GunViewOn() const {
    const GunProgressView* view = gunProgressView.Get();
    return view && view->gameObject()->activeSelf();
}

bool ProgressionsPanel::BonusViewOn() const {
    const BonusProgressView* view = bonusProgressView.Get();
    return view && view->gameObject()->activeSelf();
}

void ProgressionsPanel::SetVisible(bool visible) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Hides by alpha and leaves the object active, unlike the SetActive(false) in UpdateView.
        group->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

void ProgressionsPanel::UpdateView(float delay) {
    const UnlockSources sources = Sources();
    const auto* progress = sources.data ? sources.data->Find<Data::ProgressData>() : nullptr;
    if (!progress || progress->Level() < 1) {
        // Returns before the views are initialized, so a later call with a player of level 1 or
        // higher can still do it.
        gameObject()->SetActive(false);
        return;
    }
    // Later calls skip this block, so their delay has no effect and they just decide the
    // visibility again.
    if (!_state->initialized) {
        const int64_t xp = progress->LastXp;
        const bool configured = sources.config && sources.config->InitFinished();
        // configured comes first, so the configuration is not touched while it is missing or still
        // loading; the torpedo view is then initialized as switched off.
        const bool torpedoes = configured && sources.config->Get<AmmoConfiguration>().PremiumTorpedoesActive &&
                               !sources.config->Get<LeaguesConfig>().IsFused;
        if (TorpedosProgressView* view = torpedosProgressView.Get()) {
            view->Initialize(torpedoes, xp, delay);
        }
        if (GunProgressView* view = gunProgressView.Get()) {
            view->Initialize(xp, delay);
        }
        if (BonusProgressView* view = bonusProgressView.Get()) {
            view->Initialize(progress->Xp, xp);
        }
        _state->initialized = true;
    }
    // Read after Initialize, so a view that switches itself off there is already counted. With all
    // three off, the alpha becomes 0.
    if (TorpedoViewOn() || BonusViewOn()) {
        SetVisible(true);
    } else {
        SetVisible(GunViewOn());
    }
}

Lumarth::UIFramework::TransitionCallbackStruct ProgressionsPanel::StartTransitions(bool) {
    // The gun view is not counted here: with just that one on, UpdateView gives alpha 1 and this
    // gives 0.
    SetVisible(TorpedoViewOn() || BonusViewOn());
    return {};
}

} // namespace Game::Meta
