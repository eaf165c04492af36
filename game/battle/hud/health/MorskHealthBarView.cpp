/*
 * Turns a current and a base health into the bar's fill, colours and damage effects, either at
 * once or as a tween sequence. Redraws go through UpdateProgressHealthBar, which makes sure the
 * starting colours are captured, completes the run in progress and then writes the end values
 * directly or builds a new sequence. The captured colours, the previous health and the two running
 * sequences share one state: the end of a fill run starts the colour change and stores the health
 * from which the next run begins. Create builds the tree in code and has to fill the view's
 * references before Initialize reads them.
 */
#include "game/battle/hud/health/MorskHealthBarView.h"

#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/EnemyShootBackConfiguration.h"
#include "kit/tween/Tweens.h"

namespace Game::Core {

using Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

constexpr float CriticalShare = 0.25f;
constexpr float StepSeconds = 0.25f;
constexpr float PulseSeconds = 0.1f;
constexpr float PulseScale = 1.02f;
constexpr float DamagedFillAlpha = 0.6f;

} // namespace

// Converts before dividing, since 250 / 1000 in integers would be 0 instead of 0.25. The share is
// not clamped, so health above the base scales the fill beyond its full length.
float MorskHealthBarView::Fraction(int currentHp, int baseHp) {
    // A bar without a base (no vehicle yet) is empty rather than a division
    // by zero that would scale the fill to infinity.
    return baseHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(baseHp) : 0.0f;
}

// The base is checked here as well, because the 0 that Fraction returns without a base would
// otherwise count as critical.
bool MorskHealthBarView::IsCritical(int currentHp, int baseHp) {
    return baseHp > 0 && Fraction(currentHp, baseHp) <= CriticalShare;
}

void MorskHealthBarView::SetVisibility(bool show) {
    gameObject()->SetActive(show);
}

void MorskHealthBarView::Initialize() {
    if (_state->initialized) {
        return;
    }
    // The capture must happen once only: a second one after a critical redraw would store the
    // critical colour as the default.
    _state->initialized = true;
    if (engine::Transform* fill = _fill.Get()) {
        _state->fillImage = fill->gameObject()->GetComponent<engine::Image>();
    }
    if (engine::Image* image = FillImage()) {
        _state->defaultFillColor = image->color();
        _state->defaultFillAlpha = image->color().a;
    }
    if (engine::Image* background = _fillBackground.Get()) {
        _state->defaultBackgroundColor = background->color();
    }
    SetDamageScreenEffectState(false);
    ResetHpBarView();
}

// Touches the sprite and the icon only; scale and colours stay as the last redraw left them.
void MorskHealthBarView::ResetHpBarView() {
    if (engine::Image* image = FillImage()) {
        image->SetSprite(_fillBarSpriteRegular.Get());
    }
    if (engine::Image* icon = _armorIcon.Get()) {
        icon->gameObject()->SetActive(false);
    }
}

// A record handed in wins over the configuration. It is held as a plain pointer, so it has to stay
// alive while it is set. Null means that no configuration is ready, which counts as no return
// fire.
const EnemyShootBackConfiguration* MorskHealthBarView::ShootBack() const {
    if (_state->shootBack) {
        return _state->shootBack;
    }
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() ? &config->Get<EnemyShootBackConfiguration>() : nullptr;
}

bool MorskHealthBarView::IsShootBackActive() const {
    const EnemyShootBackConfiguration* config = ShootBack();
    return config && config->IsActive;
}

void MorskHealthBarView::SetDamageScreenEffectState(bool active) {
    if (engine::Image* overlay = _damageScreenEffect.Get()) {
        // With return fire active the overlay stays hidden even when it is asked for.
        overlay->gameObject()->SetActive(active && !IsShootBackActive());
    }
}

void MorskHealthBarView::SetFillColor(bool toCritical) {
    // Completes an earlier colour run first, so that two runs never write the same images.
    _state->colorSeq.Kill(true);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(_fill.Get() ? _fill->gameObject() : nullptr);
    seq.Join(
        engine::UiTweens::DOColor(FillImage(), toCritical ? _criticalColor : _state->defaultFillColor, StepSeconds));
    seq.Join(engine::UiTweens::DOColor(_fillBackground.Get(),
                                       toCritical ? _criticalColor : _state->defaultBackgroundColor, StepSeconds));
    _state->colorSeq = seq;
}

void MorskHealthBarView::SetFillScale(float x) {
    if (engine::Transform* fill = _fill.Get()) {
        fill->SetLocalScale(engine::Vector3(x, 1.0f, 1.0f));
    }
}

void MorskHealthBarView::UpdateProgressHealthBar(int currentHp, int baseHp, bool animated) {
    // Covers a redraw before Awake has run; the default colours must be known before this method
    // paints over them.
    Initialize();
    // Completing, not just stopping, runs the old callbacks, which store the old target as the
    // previous health. After 1000 to 600 interrupted by 200, the new run therefore starts at 0.6.
    _state->healthBarSeq.Kill(true);
    // Must follow the kill, because the old run's completion hides the overlay and would undo
    // this.
    SetDamageScreenEffectState(animated);
    const bool critical = IsCritical(currentHp, baseHp);
    const float to = Fraction(currentHp, baseHp);

    if (!animated) {
        const engine::Color colour = critical ? _criticalColor : _state->defaultFillColor;
        if (engine::Image* background = _fillBackground.Get()) {
            background->SetColor(colour);
        }
        if (engine::Image* image = FillImage()) {
            image->SetColor(colour);
        }
        SetFillScale(to);
        _state->previousHealthVal = currentHp;
        return;
    }

    // Both ends are measured against the new base: with a previous health of 1000, a call with 600
    // of 2000 runs from 0.5 to 0.3.
    const float from = Fraction(_state->previousHealthVal, baseHp);
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(_fill.Get() ? _fill->gameObject() : nullptr);
    seq.InsertCallback(0.0f, [this] { EngineExtensions::SetAlpha(FillImage(), DamagedFillAlpha); });
    // The pulse starts with the last of the steps before it: the overlay's
    // return to rest when it flashes, else the fill's dimming.
    float pulseAt = 0.0f;
    if (engine::Image* overlay = _damageScreenEffect.Get(); overlay && !IsShootBackActive()) {
        seq.Insert(0.0f, engine::UiTweens::DOFade(overlay, 0.0f, StepSeconds));
        seq.InsertCallback(StepSeconds,
                           [this] { EngineExtensions::SetAlpha(_damageScreenEffect.Get(), DamageEffectIdleAlpha); });
        pulseAt = StepSeconds;
    }
    // With the overlay the pulse runs from 0.25 to 0.35 s, without it from 0 to 0.1 s. The fill is
    // appended behind it and so shifts along.
    seq.Insert(
        pulseAt,
        engine::TransformTweens::DOScale(_healthBar.Get(), PulseScale, PulseSeconds).SetEase(kit::Ease::OutQuad));

    // The setter holds a reference and looks it up on each step, so a fill that has been destroyed
    // is skipped.
    engine::Ref<engine::Transform> fill = _fill.Get();
    kit::Tweener fillRun = kit::Tweens::To<float>([from] { return from; },
                                                  [fill](float x) {
                                                      if (engine::Transform* live = fill.Get()) {
                                                          live->SetLocalScale(engine::Vector3(x, 1.0f, 1.0f));
                                                      }
                                                  },
                                                  to, StepSeconds);
    fillRun.SetEase(kit::Ease::Linear).SetTarget(fill.Get());
    fillRun.OnComplete([this, critical, currentHp] {
        // The colour changes only once the fill has arrived, so a bar falling below a quarter
        // keeps its old colour on the way down.
        SetFillColor(critical);
        // Undoes the pulse in a tween of its own, which runs beside the rest of the sequence.
        engine::TransformTweens::DOScale(_healthBar.Get(), 1.0f, PulseSeconds).SetEase(kit::Ease::InQuad);
        _state->previousHealthVal = currentHp;
    });
    seq.Append(fillRun);
    // Lifts the dimming from 0.6. The colour run started above writes alpha during the same time,
    // and both head for the same end value.
    seq.Append(
        engine::UiTweens::DOFade(FillImage(), critical ? _criticalColor.a : _state->defaultFillAlpha, StepSeconds));
    seq.OnComplete([this] { SetDamageScreenEffectState(false); });
    _state->healthBarSeq = seq;
}

void MorskHealthBarView::OnDestroy() {
    // Their callbacks reach this view.
    _state->healthBarSeq.Kill(false);
    _state->colorSeq.Kill(false);
}

MorskHealthBarView* MorskHealthBarView::Create(engine::Transform* parent) {
    engine::RectTransform* root = UI::HudViews::BeginView(TemplateName, parent);
    // The root is still switched off here, so Awake waits until BuildTree has set the references.
    // Initialize runs once and would otherwise miss the fill image for good.
    auto* view = root->gameObject()->AddComponent<MorskHealthBarView>();
    BuildTree(*view, *root);
    UI::HudViews::EndView(root);
    return view;
}

void MorskHealthBarView::BuildTree(MorskHealthBarView& view, engine::RectTransform& root) {
    constexpr engine::Vector2 BarSize(640.0f, 44.0f);
    root.SetSizeDelta(BarSize);
    // Below the bar: it covers the screen, the bar stays readable over it.
    engine::Image* overlay = engine::UiFactory::CreateImage("_damageScreenEffect", &root);
    UI::HudViews::Place(overlay->rectTransform(), engine::Vector2(0.0f), engine::Vector2(1080.0f, 1920.0f));
    overlay->SetColor(engine::Color(0.8f, 0.0f, 0.0f, DamageEffectIdleAlpha));
    // The overlay spans 1080 by 1920 units and would otherwise catch the touches meant for the
    // controls beneath it.
    overlay->raycastTarget = false;

    engine::RectTransform* bar = engine::UiFactory::CreateStretched("_healthBar", &root);
    engine::Image* background = engine::UiFactory::CreateImage("_fillBackground", bar);
    background->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    background->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    background->SetColor(engine::Color(0.12f, 0.16f, 0.18f, 0.85f));
    background->raycastTarget = false;

    auto* regular = engine::Object::Create<engine::Sprite>("HealthBarFill", BarSize);
    auto* armoured = engine::Object::Create<engine::Sprite>("HealthBarFillArmored", BarSize);
    engine::Image* fill = engine::UiFactory::CreateImage("_fill", bar, regular);
    // Pinned at its left end, so a smaller scale shortens it from the right.
    fill->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    // Leaves a margin of 4 on each side: on a bar of 640 by 44 the fill is 632 by 36 and starts at
    // 4.
    fill->rectTransform()->SetSizeDelta(engine::Vector2(-8.0f));
    fill->rectTransform()->SetPivot(engine::Vector2(0.0f, 0.5f));
    fill->rectTransform()->SetAnchoredPosition(engine::Vector2(4.0f, 0.0f));
    // Initialize later captures this as the regular colour and alpha to which the fill returns.
    fill->SetColor(engine::Color(0.35f, 0.85f, 0.4f, 1.0f));
    fill->raycastTarget = false;

    engine::Image* icon = engine::UiFactory::CreateImage(
        "_armorIcon", bar, engine::Object::Create<engine::Sprite>("ArmorIcon", engine::Vector2(48.0f)));
    icon->rectTransform()->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
    UI::HudViews::Place(icon->rectTransform(), engine::Vector2(-32.0f, 0.0f), engine::Vector2(48.0f));
    icon->SetColor(engine::Color(0.75f, 0.8f, 0.85f, 1.0f));
    icon->raycastTarget = false;

    view._healthBar = bar;
    view._fill = fill->rectTransform();
    view._fillBackground = background;
    view._damageScreenEffect = overlay;
    view._fillBarSpriteRegular = regular;
    view._fillBarSpriteArmored = armoured;
    view._armorIcon = icon;
}

} // namespace Game::Core
