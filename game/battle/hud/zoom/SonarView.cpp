/*
 * Turns every field of view the follower reports into a single float on the sonar material.
 * Following begins in OnEnable and ends in OnDisable, and the limits are read from the follower
 * again on each report.
 */
#include "game/battle/hud/zoom/SonarView.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/hud/views/HudViews.h"

namespace Game::Core::UI {

void SonarView::OnEnable() {
    _follower->Start(*this, "SonarView", ZoomPanelFollower::Wait::UntilItExists,
                     [this](float fov) { OnFieldOfView(fov); });
}

void SonarView::OnFieldOfView(float fov) {
    const float minFov = _follower->MinFov();
    const float maxFov = _follower->MaxFov();
    // Equal limits would make the division 0 / 0, so they take the low value directly. With limits
    // 80 and 20, a field of view of 50 gives (50 - 20) / (80 - 20) = 0.5 and a multiplier of 0.85.
    const float multiplier = minFov == maxFov
                                 ? LowestMultiplier
                                 : LowestMultiplier + std::clamp((fov - maxFov) / (minFov - maxFov), 0.0f, 1.0f);
    if (engine::Material* material = _sonarMat.Get()) {
        material->SetFloat(MultiplierProperty, multiplier);
    }
}

void SonarView::OnDisable() {
    _follower->Stop();
}

SonarView* SonarView::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("SonarView", parent);
    auto* view = root->gameObject()->AddComponent<SonarView>();
    view->_sonarMat = engine::Material::Create(nullptr);
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
