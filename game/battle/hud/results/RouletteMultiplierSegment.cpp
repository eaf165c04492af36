/*
 * Shows one multiplier: a label, a colour, a share of the bar's width and a pulsing glow. SetUp
 * stores the values that the roulette later reads back when picking, pushes them into whichever UI
 * parts are assigned, and leaves the glow off. SetHighlightEnabled then owns the pulse, an endless
 * sequence kept in _state so that a restart or the component's destruction can kill it.
 */
#include "game/battle/hud/results/RouletteMultiplierSegment.h"

#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

void RouletteMultiplierSegment::SetUp(float multiplier, int weight, engine::Color colour) {
    _multiplier = multiplier;
    _weight = weight;
    if (engine::Image* image = colorTarget.Get()) {
        image->SetColor(colour);
    }
    if (engine::Image* glow = _segmentGlow.Get()) {
        // The glow takes the full colour here, alpha included; the highlight sets the alpha back
        // to 0 before it fades in.
        glow->SetColor(colour);
    }
    engine::Text* text = label.Get();
    // The format is taken from the label once, before the first text overwrites it. Read again on
    // a second set-up, the label would say "x2" and the placeholder would be lost.
    if (_labelFormat.empty()) {
        _labelFormat = text ? text->text() : std::string();
        if (_labelFormat.empty()) {
            _labelFormat = "x{0}";
        }
    }
    if (engine::Application::isDebugBuild()) {
        kit::Log::Info(kit::StringFormat::Format("SEGMENT: {0} / {1}", _labelFormat, multiplier));
    }
    if (text) {
        text->SetText(kit::StringFormat::Format(_labelFormat, multiplier));
    }
    if (engine::LayoutElement* element = weightTarget.Get()) {
        // The weight becomes a flexible width, so the bar's layout group shares its room in
        // proportion to the weights.
        element->SetFlexibleWidth(static_cast<float>(weight));
    }
    SetHighlightEnabled(false);
}

void RouletteMultiplierSegment::SetHighlightEnabled(bool enabled) {
    engine::Image* glow = _segmentGlow.Get();
    if (glow) {
        glow->gameObject()->SetActive(enabled);
    }
    if (!enabled) {
        return;
    }
    // Without this, a second highlight would leave the old endless sequence fading the same image
    // alongside the new one.
    _state->seq.Kill();
    kit::Sequence seq = kit::Tweens::Sequence();
    // A loop count of -1 repeats for ever, and Yoyo plays every second pass backwards, so the glow
    // fades out the way it came in.
    seq.SetTarget(gameObject()).SetLoops(-1, kit::LoopType::Yoyo);
    engine::Ref<engine::Image> glowRef(glow);
    // Clears the alpha at time 0, ahead of the fade at GlowDelay, so the fade rises from 0 and not
    // from the colour's own alpha. One pass lasts 0.01 + 0.25 = 0.26 s.
    seq.InsertCallback(0.0f, [glowRef] {
        if (engine::Image* image = glowRef.Get()) {
            engine::Color colour = image->color();
            colour.a = 0.0f;
            image->SetColor(colour);
        }
    });
    seq.Insert(GlowDelay, engine::UiTweens::DOFade(glow, GlowAlpha, GlowSeconds).SetEase(kit::Ease::OutBack));
    _state->seq = seq;
    if (engine::Text* text = label.Get()) {
        // Sets the scale to 2 instead of multiplying it, so repeated highlights do not make the
        // label grow further.
        text->transform()->SetLocalScale(engine::Vector3(2.0f));
    }
}

RouletteMultiplierSegment* RouletteMultiplierSegment::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect("Segment", parent);
    // Inactive until the references below are assigned, so the component does not come alive half
    // wired.
    root->gameObject()->SetActive(false);
    engine::Image* colour = engine::UiFactory::CreateImage("colorTarget", root);
    // Anchors from 0 to 1 with a zero size delta stretch the image over the whole segment,
    // whatever width its weight earns it. The glow and the label are stretched in the same way.
    colour->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    colour->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    colour->raycastTarget = false;
    engine::Image* glow = engine::UiFactory::CreateImage("_segmentGlow", root);
    glow->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    glow->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    glow->raycastTarget = false;
    // This text doubles as the format that SetUp picks up: with a multiplier of 1.5 it becomes
    // "x1.5".
    engine::Text* text = engine::UiFactory::CreateText("label", root, "x{0}");
    text->rectTransform()->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    text->rectTransform()->SetSizeDelta(engine::Vector2(0.0f));
    text->raycastTarget = false;
    auto* element = root->gameObject()->AddComponent<engine::LayoutElement>();
    auto* segment = root->gameObject()->AddComponent<RouletteMultiplierSegment>();
    segment->label = text;
    segment->weightTarget = element;
    segment->colorTarget = colour;
    segment->_segmentGlow = glow;
    root->gameObject()->SetActive(true);
    return segment;
}

} // namespace Game::Core::UI
