/*
 * Builds the precision-hit banner and plays it as one tween timeline. Create makes the objects,
 * hands them to the component and then hides the banner image. PlayPrecisionBannerAnim buzzes,
 * completes a banner still running, resets the objects and builds a new sequence, which is kept in
 * the state so that the next call or OnDestroy can end it. Icon and text are children of the
 * image, so its scale and active flag carry them along.
 */
#include "game/battle/hud/combo/HeadShotViewController.h"

#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

namespace {

// Length of the pop in, the fades and the pop out. OutAt plus this is 2.9 s, the header's
// BannerSeconds, so the three change together. The text lands at 0.2 + 0.5 = 0.7 s, which leaves a
// hold of 2 s until OutAt.
constexpr float PopSeconds = 0.2f;
constexpr float OutAt = 2.7f;

engine::Transform* TransformOf(engine::Component* component) {
    return component ? component->transform() : nullptr;
}

// Switches the component's whole game object, children included; a null component is skipped.
void SetActive(engine::Component* component, bool active) {
    if (component) {
        component->gameObject()->SetActive(active);
    }
}

} // namespace

void HeadShotViewController::Awake() {
    // Create puts the bare key into the label; this replaces it with the looked-up text when the
    // reference is set.
    if (engine::Text* text = _precisionHitText.Get()) {
        text->SetText(LocaHelper::GetText(TextKey));
    }
}

// Hides the image's object and not the root, so the object that carries this component stays
// active.
void HeadShotViewController::Initialize() {
    SetActive(_precisionHitImage.Get(), false);
}

void HeadShotViewController::HandleHaptics() {
    if (engine::FeedbackPlayer* feedback = _feedbackPlayer.Get()) {
        feedback->Initialization();
        feedback->PlayFeedbacks();
    }
}

void HeadShotViewController::PlayPrecisionBannerAnim() {
    HandleHaptics();
    // Has to come before the resets below: completing moves the old tweens to their end values and
    // hides the banner, which would otherwise overwrite the new start state.
    _state->precisionShotBannerSeq.Kill(true);
    engine::Image* image = _precisionHitImage.Get();
    engine::Text* text = _precisionHitText.Get();
    engine::Image* icon = _precisionHitIcon.Get();
    if (engine::GameObject* particles = _particleSystem.Get()) {
        particles->SetActive(false);
    }
    if (engine::GameObject* extra = _extraParticle.Get()) {
        extra->SetActive(false);
    }
    if (engine::Transform* t = TransformOf(image)) {
        t->SetLocalScale(engine::Vector3(0.0f));
    }
    // The text starts at five times its size and shrinks into place. It stays invisible until the
    // image has reached full scale at 0.2 s.
    if (engine::Transform* t = TransformOf(text)) {
        t->SetLocalScale(engine::Vector3(5.0f));
    }

    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    // The callbacks run later, when the objects may be gone, so they hold Refs and look the object
    // up again.
    engine::Ref<engine::Image> banner = image;
    engine::Ref<engine::GameObject> extra = _extraParticle.Get();
    seq.OnStart([banner] { SetActive(banner.Get(), true); });
    // Clears the alphas ahead of the fades, so they rise from zero. On the first showing the image
    // still has the 0.4 that Create gave it.
    seq.InsertCallback(0.0f, [banner, text = engine::Ref<engine::Text>(text), icon = engine::Ref<engine::Image>(icon)] {
        EngineExtensions::SetAlpha(icon.Get(), 0.0f);
        EngineExtensions::SetAlpha(banner.Get(), 0.0f);
        EngineExtensions::SetAlpha(text.Get(), 0.0f);
    });
    seq.Insert(0.0f,
               engine::TransformTweens::DOScale(TransformOf(image), 1.0f, PopSeconds).SetEase(kit::Ease::OutQuad));
    seq.Insert(0.0f, engine::UiTweens::DOFade(icon, 1.0f, PopSeconds));
    // The background stops at 0.4, the alpha set in Create, while icon and text go to full.
    seq.Insert(0.0f, engine::UiTweens::DOFade(image, 0.4f, PopSeconds));
    // Runs from 0.2 s to 0.7 s; OutBack carries the scale slightly below 1 before it settles. The
    // extra particles come on when the text has landed.
    seq.Insert(
        PopSeconds,
        engine::TransformTweens::DOScale(TransformOf(text), 1.0f, 0.5f).SetEase(kit::Ease::OutBack).OnComplete([extra] {
            if (engine::GameObject* live = extra.Get()) {
                live->SetActive(true);
            }
        }));
    seq.Insert(PopSeconds, engine::UiTweens::DOFade(text, 1.0f, PopSeconds));
    // Shrinking the image shrinks icon and text with it, so they need just a fade here.
    seq.Insert(OutAt,
               engine::TransformTweens::DOScale(TransformOf(image), 0.0f, PopSeconds).SetEase(kit::Ease::OutQuad));
    seq.Insert(OutAt, engine::UiTweens::DOFade(icon, 0.0f, PopSeconds));
    seq.Insert(OutAt, engine::UiTweens::DOFade(image, 0.0f, PopSeconds));
    seq.Insert(OutAt, engine::UiTweens::DOFade(text, 0.0f, PopSeconds));
    seq.OnComplete([banner] { SetActive(banner.Get(), false); });
    _state->precisionShotBannerSeq = seq;
}

HeadShotViewController* HeadShotViewController::Create(engine::Transform* parent) {
    engine::RectTransform* root = HudViews::BeginView(TemplateName, parent);
    root->SetSizeDelta(engine::Vector2(720.0f, 160.0f));
    auto* view = root->gameObject()->AddComponent<HeadShotViewController>();
    engine::Image* image = engine::UiFactory::CreateImage("_precisionHitImage", root);
    HudViews::Place(image->rectTransform(), engine::Vector2(0.0f), engine::Vector2(720.0f, 160.0f));
    image->SetColor(engine::Color(0.9f, 0.2f, 0.15f, 0.4f));
    image->raycastTarget = false;
    engine::Image* icon = engine::UiFactory::CreateImage("_precisionHitIcon", image->transform());
    HudViews::Place(icon->rectTransform(), engine::Vector2(-280.0f, 0.0f), engine::Vector2(96.0f));
    icon->raycastTarget = false;
    engine::Text* text = engine::UiFactory::CreateText("_precisionHitText", image->transform(), TextKey);
    HudViews::Place(text->rectTransform(), engine::Vector2(60.0f, 0.0f), engine::Vector2(520.0f, 120.0f));
    text->SetFontSize(64.0f);
    // Both particle objects hang under the root, beside the image, so the banner's scaling and
    // hiding don't touch them.
    engine::RectTransform* particles = engine::UiFactory::CreateRect("_particleSystem", root);
    particles->gameObject()->SetActive(false);
    engine::RectTransform* extra = engine::UiFactory::CreateRect("_extraParticle", root);
    extra->gameObject()->SetActive(false);
    auto* feedback = root->gameObject()->AddComponent<engine::FeedbackPlayer>();
    feedback->haptics = true;
    feedback->duration = 0.15f;
    view->_precisionHitImage = image;
    view->_precisionHitText = text;
    view->_precisionHitIcon = icon;
    view->_particleSystem = particles->gameObject();
    view->_extraParticle = extra->gameObject();
    view->_feedbackPlayer = feedback;
    HudViews::EndView(root);
    // Comes after the references are filled, because Initialize hides the banner through
    // _precisionHitImage.
    view->Initialize();
    return view;
}

} // namespace Game::Core::UI
