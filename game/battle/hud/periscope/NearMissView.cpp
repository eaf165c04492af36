/*
 * Builds the near-miss text and ties its animation to the object's active state. Create fills in
 * the references and the key while the view is still switched off; the first activation then runs
 * Awake, which puts the localised text in, and every activation runs OnEnable, which starts the
 * clip.
 */
#include "game/battle/hud/periscope/NearMissView.h"

#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/services/loca/LocaHelper.h"

namespace Game::Core::UI {

void NearMissView::Awake() {
    // With an empty key or no label, the text stays as Create set it.
    if (engine::Text* label = text.Get(); label && !textKey.empty()) {
        label->SetText(LocaHelper::GetText(textKey));
    }
}

void NearMissView::OnEnable() {
    if (engine::Animation* animation = _greatShotAnim.Get()) {
        animation->Play();
    }
}

NearMissView* NearMissView::Create(engine::Transform* parent, const char* key) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    root->SetSizeDelta(engine::Vector2(640.0f, 96.0f));
    auto* view = root->gameObject()->AddComponent<NearMissView>();
    engine::Text* label = engine::UiFactory::CreateText("Text", root, key);
    label->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    label->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    label->SetFontSize(56.0f);
    auto* animation = root->gameObject()->AddComponent<engine::Animation>();
    // OnEnable is the one place that starts the clip, so the component's own autoplay is off.
    animation->playAutomatically = false;
    auto* clip = engine::AnimationClip::Create("GreatShot", 1.2f);
    animation->AddClip(clip, "GreatShot");
    animation->clip = clip;
    view->_greatShotAnim = animation;
    view->textKey = key;
    view->text = label;
    // The HUD switches it on for each near miss.
    return view;
}

} // namespace Game::Core::UI
