#include "game/battle/hud/views/HudViews.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Game::Core::UI {

engine::RectTransform* HudViews::BeginView(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect(name, parent);
    root->gameObject()->SetActive(false);
    return root;
}

void HudViews::EndView(engine::RectTransform* root) {
    root->gameObject()->SetActive(true);
}

engine::RectTransform* HudViews::Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector2 size) {
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

} // namespace Game::Core::UI
