/*
 * Animates an enemy's health bar after a hit and builds the two bar templates in code. ShowHpBar
 * turns the health before and after the hit into fractions of full health and lays fades, label
 * count, slider move and punch on one timed sequence. The label step also starts the separate boss
 * elimination sequence once the count falls below 1. Callbacks in both sequences capture the view,
 * so both have to be stopped before it goes away. The templates and the animation depend on each
 * other: the built bar starts transparent, and the first hit fades it in.
 */
#include "game/battle/hud/health/EnemyHealthView.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/health/BossHealthBarProfileHandler.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/dotnet/Math.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

// Clears any text the label came with and turns its object on, so a label left hidden in a
// template still shows the first count.
void EnemyHealthView::Awake() {
    if (engine::Text* label = _hpTxt.Get()) {
        label->SetText("");
        label->gameObject()->SetActive(true);
    }
}

// The completion callbacks of both sequences use this view, so neither may run on after it is
// destroyed.
void EnemyHealthView::OnDestroy() {
    _healthBarSequence->Kill();
    _bossSeq->Kill();
}

// Hiding the bar also blocks it: while _isActive is false, ShowHpBar returns without doing
// anything. The running hit is stopped in both directions, so its later steps cannot change a bar
// that was just shown or hidden.
void EnemyHealthView::SetActive(bool visible) {
    _isActive = visible;
    _healthBarSequence->Kill();
    if (engine::GameObject* container = _cointainer.Get()) {
        container->SetActive(visible);
    }
}

// Stops only the hit animation. The container stays as it is, hits are still accepted, and a boss
// elimination already started plays on.
void EnemyHealthView::TryStopAnimation() {
    _healthBarSequence->Kill();
}

// The full amount comes first in the arguments but last in the text: UpdateHpText(200, 150) shows
// "150/200".
void EnemyHealthView::UpdateHpText(int fullHp, int currentHp) {
    if (engine::Text* label = _hpTxt.Get()) {
        label->SetText(kit::StringFormat::Format("{0}/{1}", currentHp, fullHp));
    }
}

void EnemyHealthView::ShowHpBar(int previousHp, const Weapons::IHaveHealthPoints& receiver) {
    if (!_isActive) {
        return;
    }
    // Everything below divides by the full health, so a receiver without any is skipped before the
    // bar is touched.
    const int full = receiver.BaseHealthPoints();
    if (full <= 0) {
        return;
    }
    const int previous = previousHp == 0 ? full : previousHp;
    // The casts keep this from being an integer division. With 150 of 200 left the fraction is
    // 0.75, and a previous health of 200 gives a start of 1.0.
    const float fraction = static_cast<float>(receiver.CurrentHealthPoints()) / static_cast<float>(full);
    const float from = static_cast<float>(previous) / static_cast<float>(full);

    // The old hit must stop before a new one is built, or two sequences would write the same
    // label, slider and alpha.
    _healthBarSequence->Kill();
    if (engine::GameObject* container = _cointainer.Get()) {
        container->SetActive(true);
    }
    engine::Slider* slider = _slider.Get();
    if (slider) {
        // The slider's own tween begins only after half a second. Without this the bar would show
        // its old value until then.
        slider->SetValue(from * slider->maxValue());
    }
    _healthBarSequence->Kill(true);

    // For a plain toggled bar the steps run like this: label from 0 to 0.5 s, punch from 0.5 to
    // 0.9 s, slider from 0.5 to 1.0 s, fade-out from 1.0 to 1.25 s, then completion.
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    engine::CanvasGroup* group = _canvasGroup.Get();
    // The tween steps look the group up through this Ref each time and skip the write when it
    // yields null, rather than holding a raw pointer across frames.
    const engine::Ref<engine::CanvasGroup> groupRef(group);
    // A bar that is not toggled fades in only when it is fully transparent, as on its first hit.
    // While it stays visible, later hits leave its alpha alone.
    if (group && (isToggle || engine::Mathf::Approximately(group->alpha(), 0.0f))) {
        // The fade time shrinks with the distance left to go: alpha 0 takes 0.25 s, alpha 0.6
        // takes 0.1 s. A bar caught halfway through fading thus returns at the same pace.
        const float alpha = group->alpha();
        seq.Insert(0.0f, kit::Tweens::To<float>([alpha] { return alpha; },
                                                [groupRef](float a) {
                                                    if (engine::CanvasGroup* live = groupRef.Get()) {
                                                        live->SetAlpha(a);
                                                    }
                                                },
                                                1.0f, (1.0f - alpha) * 0.25f));
    }
    seq.Insert(0.5f, engine::TransformTweens::DOPunchScale(transform(), engine::Vector3(0.1f), 0.4f, 0, 0.0f));
    if (slider) {
        const engine::Ref<engine::Slider> sliderRef(slider);
        seq.Insert(0.5f, kit::Tweens::To<float>([sliderRef, from] {
                                                    const engine::Slider* live = sliderRef.Get();
                                                    return live ? from * live->maxValue() : 0.0f;
                                                },
                                                [sliderRef](float value) {
                                                    if (engine::Slider* live = sliderRef.Get()) {
                                                        live->SetValue(value);
                                                    }
                                                },
                                                fraction * slider->maxValue(), 0.5f));
    }
    // The elimination plays when the count drops below 1, once a hit: the
    // count is written again on frames that leave it where it is.
    auto eliminated = std::make_shared<bool>(false);
    // Counts in fractions and multiplies back by full health. With 200 full and a hit from 200 to
    // 150, v runs from 1.0 to 0.75, and 0.9 shows as 180. The flag lives behind a shared pointer
    // so that copies of the callback see the same value.
    seq.Insert(0.0f, kit::Tweens::To<float>([from] { return from; },
                                            [this, full, eliminated](float v) {
                                                const float shown = v * static_cast<float>(full);
                                                UpdateHpText(full, static_cast<int>(shown));
                                                // The label reaches its end at 0.5 s, so the
                                                // elimination starts by then, before the slider has
                                                // finished emptying.
                                                if (shown < 1.0f && !*eliminated) {
                                                    *eliminated = true;
                                                    PlayBossEliminationSequence();
                                                }
                                            },
                                            fraction, 0.5f));
    if (group && (isToggle || engine::Mathf::Approximately(fraction, 0.0f))) {
        // The later start on a boss bar leaves time for the elimination, which begins within the
        // first 0.5 s and scales the portrait for 1.05 s.
        seq.Insert(_isBossView ? 3.5f : 1.0f, kit::Tweens::To<float>([] { return 1.0f; },
                                                                    [groupRef](float a) {
                                                                        if (engine::CanvasGroup* live = groupRef.Get()) {
                                                                            live->SetAlpha(a);
                                                                        }
                                                                    },
                                                                    0.0f, 0.25f));
    }
    // Copied now so that the completion step follows the setting this hit was built with, even if
    // the public field changes meanwhile.
    const bool toggled = isToggle;
    seq.OnComplete([this, toggled, full, fraction] {
        if (toggled) {
            if (engine::GameObject* container = _cointainer.Get()) {
                container->SetActive(false);
            }
        }
        // Puts the scale back to exactly 1, whatever an interrupted earlier punch left behind.
        transform()->SetLocalScale(engine::Vector3(1.0f));
        // The running count truncates, so a float product just under 150 would read 149. Rounding
        // here makes the final label match the real health.
        UpdateHpText(full, kit::Math::RoundToInt(static_cast<double>(fraction * static_cast<float>(full))));
    });
    *_healthBarSequence = seq;
}

// Does nothing unless this is a boss bar with a feedback object, a portrait container and at least
// one image, so ShowHpBar can call it for plain bars too.
void EnemyHealthView::PlayBossEliminationSequence() {
    engine::GameObject* feedback = _bossEliminatedFeedback.Get();
    engine::Transform* boss = _bossContainer.Get();
    if (!_isBossView || !feedback || _bossImages.empty() || !boss) {
        return;
    }
    _bossSeq->Kill(true);
    feedback->SetActive(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(boss);
    seq.Append(engine::TransformTweens::DOScale(boss, 0.8f, 0.7f));
    // InBack first pulls slightly below 0.8 before rising to 1.0, which gives the portrait a short
    // recoil.
    seq.Append(engine::TransformTweens::DOScale(boss, 1.0f, 0.35f).SetEase(kit::Ease::InBack));
    // The images are switched on only after both scale steps, so the cross appears when the
    // portrait is back at full size.
    seq.OnComplete([this] {
        for (const engine::Ref<engine::Image>& image : _bossImages) {
            if (engine::Image* live = image.Get()) {
                live->SetEnabled(true);
            }
        }
    });
    *_bossSeq = seq;
}

namespace {

// The bar's tree: the container with the slider and the label, faded by a
// canvas group on the view itself.
EnemyHealthView* BuildBar(engine::GameObject& root, engine::Vector2 size, engine::Color fill) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Both anchors sit at the top centre of the parent, so the position below is measured down
    // from its top edge.
    rect->SetAnchors(engine::Vector2(0.5f, 1.0f), engine::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -330.0f));
    rect->SetSizeDelta(size);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    // Zero alpha is what makes ShowHpBar fade the bar in on its first hit, even when it is not
    // toggled.
    group->SetAlpha(0.0f);
    group->blocksRaycasts = false;
    auto* view = root.AddComponent<EnemyHealthView>();
    view->_canvasGroup = group;
    engine::RectTransform* container = engine::UiFactory::CreateStretched("_cointainer", rect);
    view->_cointainer = container->gameObject();
    engine::Slider* slider = engine::UiFactory::CreateSlider("_slider", container);
    slider->SetInteractable(false);
    slider->GetComponent<engine::RectTransform>()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    slider->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(0.0f));
    // With a maximum of 1 the slider value equals the health fraction. ShowHpBar still multiplies
    // by maxValue, so a slider with another range works as well.
    slider->SetMaxValue(1.0f);
    slider->SetValue(1.0f);
    // The fill is found by its child path. If the slider's tree has no such child, the colour is
    // simply not applied.
    if (engine::Transform* fillImage = slider->transform()->Find("Fill Area/Fill")) {
        if (auto* image = fillImage->gameObject()->GetComponent<engine::Image>()) {
            image->SetColor(fill);
        }
    }
    view->_slider = slider;
    engine::Text* label = engine::UiFactory::CreateText("_hpTxt", container, "");
    HudViews::Place(label->rectTransform(), engine::Vector2(0.0f), engine::Vector2(size.x, size.y));
    view->_hpTxt = label;
    return view;
}

} // namespace

void EnemyHealthView::RegisterTemplates(engine::Engine& engine) {
    engine.Prefabs().Register(std::string(DefaultTemplateName), [](engine::GameObject& root) {
        EnemyHealthView* view = BuildBar(root, engine::Vector2(480.0f, 36.0f), engine::Color(0.9f, 0.2f, 0.2f, 1.0f));
        // Makes the plain bar fade out after every hit. The boss template leaves this false, so
        // its bar stays up between hits until health reaches 0.
        view->isToggle = true;
    });
    engine.Prefabs().Register(std::string(BossTemplateName), [](engine::GameObject& root) {
        EnemyHealthView* view = BuildBar(root, engine::Vector2(720.0f, 48.0f), engine::Color(0.8f, 0.1f, 0.6f, 1.0f));
        view->_isBossView = true;
        auto* rect = root.GetComponent<engine::RectTransform>();
        // The boss's portrait left of the bar, crossed out once it is sunk.
        engine::RectTransform* boss = engine::UiFactory::CreateRect("_bossContainer", view->_cointainer->transform());
        // For the 720 wide bar, x is -720 * 0.5 - 70 = -430.
        HudViews::Place(boss, engine::Vector2(-rect->rect().width * 0.5f - 70.0f, 0.0f), engine::Vector2(120.0f));
        view->_bossContainer = boss;
        engine::Image* portrait = engine::UiFactory::CreateImage("profileImage", boss);
        portrait->rectTransform()->SetSizeDelta(engine::Vector2(120.0f));
        portrait->raycastTarget = false;
        auto* profile = boss->gameObject()->AddComponent<BossHealthBarProfileHandler>();
        profile->profileImage = portrait;
        for (const char* name : {"boss_portrait_0", "boss_portrait_1", "boss_portrait_2"}) {
            profile->profilePictures.emplace_back(engine::Object::Create<engine::Sprite>(name));
        }
        engine::Image* cross = engine::UiFactory::CreateImage("_bossImage", boss);
        cross->rectTransform()->SetSizeDelta(engine::Vector2(120.0f));
        cross->raycastTarget = false;
        // Stays disabled until PlayBossEliminationSequence completes and enables the images in
        // _bossImages.
        cross->SetEnabled(false);
        view->_bossImages.emplace_back(cross);
        // Hangs under the bar's container, not under the portrait's, so the elimination's scaling
        // does not resize the text.
        engine::Text* feedback = engine::UiFactory::CreateText("_bossEliminatedFeedback", view->_cointainer->transform(),
                                                               "Eliminated");
        HudViews::Place(feedback->rectTransform(), engine::Vector2(0.0f, -70.0f), engine::Vector2(480.0f, 60.0f));
        feedback->gameObject()->SetActive(false);
        view->_bossEliminatedFeedback = feedback->gameObject();
    });
}

} // namespace Game::Core::UI
