#include "game/battle/hud/panel/SubmarineTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void SubmarineTutorial::Start() {
    gameObject()->SetActive(false);
}

void SubmarineTutorial::Show() {
    _tutorialSequence->Kill();
    gameObject()->SetActive(true);
    transform()->SetLocalScale(engine::Vector3(0.0f));
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.Append(engine::TransformTweens::DOScale(transform(), 1.0f, PopSeconds).SetEase(kit::Ease::OutBack));
    seq.AppendInterval(HoldSeconds);
    seq.Append(engine::TransformTweens::DOScale(transform(), 0.0f, PopSeconds).SetEase(kit::Ease::InBack));
    engine::Ref<engine::GameObject> banner = gameObject();
    seq.AppendCallback([banner] {
        if (engine::GameObject* live = banner.Get()) {
            live->SetActive(false);
        }
    });
    *_tutorialSequence = seq;
}

SubmarineTutorial* SubmarineTutorial::Create(engine::Transform* parent) {
    engine::Image* banner = engine::UiFactory::CreateImage("_submarineTutorial", parent);
    banner->SetColor(engine::Color(0.1f, 0.25f, 0.45f, 0.85f));
    banner->raycastTarget = false;
    HudViews::Place(banner->rectTransform(), engine::Vector2(0.0f, 160.0f), engine::Vector2(760.0f, 120.0f));
    engine::Text* text = engine::UiFactory::CreateText("Text", banner->transform(), TextKey);
    text->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    text->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    text->SetFontSize(44.0f);
    text->raycastTarget = false;
    return banner->gameObject()->AddComponent<SubmarineTutorial>();
}

} // namespace Game::Core::UI
