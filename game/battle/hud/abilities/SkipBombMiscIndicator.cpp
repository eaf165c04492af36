/*
 * Draws the zoom gauge from the field of view that a zoom follower reports. Enabling starts the
 * follower, each report resizes the stripes and rewrites the label, and disabling stops it. Create
 * builds the view and sets the references that the updates use.
 */
#include "game/battle/hud/abilities/SkipBombMiscIndicator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Core::UI {

void SkipBombMiscIndicator::OnEnable() {
    _follower->Start(*this, "SkipBombMiscIndicator", ZoomPanelFollower::Wait::UntilItIsOpen,
                     [this](float fov) { OnFieldOfView(fov); });
}

void SkipBombMiscIndicator::OnFieldOfView(float fov) {
    const float minFov = _follower->MinFov();
    const float maxFov = _follower->MaxFov();
    // Works for limits that fall as well as rise: from 80 to 20, a view of 50 gives (50 - 80) /
    // (20 - 80) = 0.5. Equal limits would divide by zero, so they count as the start.
    const float t = minFov == maxFov ? 0.0f : std::clamp((fov - minFov) / (maxFov - minFov), 0.0f, 1.0f);
    if (engine::RectTransform* stripes = _stripes.Get()) {
        // At t = 0.5 and a multiplier of 0.5 this is 1621 × 0.5 + 1080 = 1890.5.
        const float height = (ScreenY * t + ScreenY + 1.0f) * _multiplier + ScreenY;
        stripes->SetSizeDelta(engine::Vector2(stripes->sizeDelta().x, height));
    }
    if (engine::Text* text = _text.Get()) {
        text->SetText(kit::NumberFormat::Format(150.0f - 120.0f * t, "F1"));
    }
}

void SkipBombMiscIndicator::OnDisable() {
    _follower->Stop();
}

SkipBombMiscIndicator* SkipBombMiscIndicator::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView("SkipBombMiscIndicator", parent);
    auto* view = root->gameObject()->AddComponent<SkipBombMiscIndicator>();
    engine::RectTransform* stripes = engine::UiFactory::CreateRect("_stripes", root);
    HudViews::Place(stripes, engine::Vector2(0.0f), engine::Vector2(60.0f, ScreenY));
    view->_stripes = stripes;
    engine::Text* text = engine::UiFactory::CreateText("_text", root, "");
    HudViews::Place(text->rectTransform(), engine::Vector2(80.0f, 0.0f), engine::Vector2(120.0f, 40.0f));
    view->_text = text;
    HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::UI
