/*
 * Builds the HUD's view pieces in code and animates its banners. BeginView and EndView bracket the
 * building of a view, and Banner uses Place for its strip. No state is kept between calls; what is
 * made belongs to the tree it is put in.
 */
#include "game/battle/hud/views/HudViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kit/tween/Tweens.h"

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

engine::Image* HudViews::Banner(const std::string& name, engine::Transform* parent, engine::Color colour,
                                engine::Vector2 position, const char* textKey) {
    engine::Image* banner = engine::UiFactory::CreateImage(name, parent);
    banner->SetColor(colour);
    // Neither the strip nor its text takes raycasts, so a banner does not block touches meant for
    // what lies beneath it.
    banner->raycastTarget = false;
    Place(banner->rectTransform(), position, engine::Vector2(760.0f, 120.0f));
    engine::Text* text = engine::UiFactory::CreateText("Text", banner->transform(), textKey);
    // Anchors from 0 to 1 with a zero size delta stretch the text over the whole 760 by 120 strip.
    text->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    text->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    text->SetFontSize(44.0f);
    text->raycastTarget = false;
    return banner;
}

kit::Sequence HudViews::PopInAndOut(engine::Transform* banner, float popSeconds, float holdSeconds) {
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(banner);
    // No banner gives an empty sequence, which the caller can still hold or kill.
    if (!banner) {
        return seq;
    }
    banner->gameObject()->SetActive(true);
    // Starts from nothing. With a pop of 0.3 s and a hold of 1 s the whole run takes 0.3 + 1 + 0.3
    // = 1.6 s.
    banner->SetLocalScale(engine::Vector3(0.0f));
    seq.Append(engine::TransformTweens::DOScale(banner, 1.0f, popSeconds).SetEase(kit::Ease::OutBack));
    seq.AppendInterval(holdSeconds);
    seq.Append(engine::TransformTweens::DOScale(banner, 0.0f, popSeconds).SetEase(kit::Ease::InBack));
    // Held as a Ref and looked up when the callback runs, since the banner may be destroyed before
    // the sequence ends.
    engine::Ref<engine::GameObject> hidden = banner->gameObject();
    seq.AppendCallback([hidden] {
        if (engine::GameObject* live = hidden.Get()) {
            live->SetActive(false);
        }
    });
    return seq;
}

} // namespace Game::Core::UI
