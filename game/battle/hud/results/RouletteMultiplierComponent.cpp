/*
 * Builds a bar of weighted segments and sweeps a cursor over it, turning the cursor's position
 * into a multiplier. SetUp must run before a pick can find anything: it fills _segments, and the
 * cursor's place between -A and +A is then read as a share of their total weight. Sweep drives the
 * motion by starting the opposite leg from its own completion callback, and the tween kept in
 * _state is what StopCursor kills. Picking reads the cursor where it stands, so it works whether
 * or not a sweep is running.
 */
#include "game/battle/hud/results/RouletteMultiplierComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/hud/results/RouletteMultiplierSegment.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/RouletteMultiplierConfig.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::Load::RouletteMultiplierConfig;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Hooks the button up to OnPressed. The listener captures the raw this pointer, which is why
// OnDestroy has to remove it by the id stored here. Without a button there is nothing to hook and
// the configuration is not read.
void RouletteMultiplierComponent::Start() {
    engine::Button* pressable = button.Get();
    if (!pressable) {
        return;
    }
    _state->pressed = pressable->onClick.AddListener([this] { _state->onPressed.SafeInvoke(); });
    ConfigManager* config = ConfigManager::Instance();
    // Until the configuration has finished loading, the default-constructed section supplies the
    // value. It is read once here, so a configuration that arrives later does not change this
    // button.
    const bool interactible = config && config->InitFinished() ? config->Get<RouletteMultiplierConfig>().IsInteractible
                                                               : RouletteMultiplierConfig().IsInteractible;
    pressable->SetInteractable(interactible);
}

// Runs at each activation, so hideIfShown has to be filled before the object is switched on.
// Switching the roulette off does not bring these objects back.
void RouletteMultiplierComponent::OnEnable() {
    for (engine::Ref<engine::GameObject>& hidden : hideIfShown) {
        if (engine::GameObject* object = hidden.Get()) {
            object->SetActive(false);
        }
    }
}

void RouletteMultiplierComponent::OnDestroy() {
    _state->sweep.Kill();
    if (engine::Button* pressable = button.Get()) {
        pressable->onClick.RemoveListener(_state->pressed);
    }
}

// Walks the keys in order, so segmentColors must be sorted by ascending time. Two keys at the same
// time make a hard edge: t exactly there takes the earlier key's colour, and anything above it
// blends on from the later one.
engine::Color RouletteMultiplierComponent::Evaluate(float t) const {
    if (segmentColors.empty()) {
        return engine::Color::white();
    }
    t = std::clamp(t, 0.0f, 1.0f);
    if (t <= segmentColors.front().time) {
        return segmentColors.front().color;
    }
    for (size_t i = 1; i < segmentColors.size(); ++i) {
        const ColorKey& from = segmentColors[i - 1];
        const ColorKey& to = segmentColors[i];
        if (t <= to.time) {
            const float span = to.time - from.time;
            // Earlier keys have already been ruled out, so t lies past from.time and the blend
            // factor stays in (0, 1]. With keys at 0 and 1, t = 0.25 gives a quarter of the way to
            // the second colour.
            return span <= 0.0f ? to.color : engine::Color::Lerp(from.color, to.color, (t - from.time) / span);
        }
    }
    return segmentColors.back().color;
}

void RouletteMultiplierComponent::SetUp(float speed, const std::vector<float>& multipliers,
                                        const std::vector<int>& weights) {
    // Read when a leg starts, so a sweep already running keeps its old duration and the next leg
    // takes the new one.
    _speed = speed;
    RouletteMultiplierSegment* sample = segmentSample.Get();
    // Destroys the copies of the previous set-up but spares the template, which the next copies
    // are cloned from.
    for (engine::Ref<RouletteMultiplierSegment>& segment : _segments) {
        if (segment && segment.Get() != sample) {
            engine::Object::Destroy(segment->gameObject());
        }
    }
    _segments.clear();
    // The extremes scale the gradient: for 2, 3, 5, 3 and 1.5 they are 1.5 and 5, so 3 lands at
    // 1.5 / 3.5, about 0.43. An empty list leaves the sentinels in place, but then the loop that
    // uses them does not run.
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
    for (float multiplier : multipliers) {
        min = std::min(min, multiplier);
        max = std::max(max, multiplier);
    }
    // Without a template _segments stays empty, and GetMultiplier answers 1.
    if (!sample) {
        return;
    }
    // Hidden before cloning so that the copies start out inactive too, and show up only after
    // their label, weight and colour are set.
    sample->gameObject()->SetActive(false);
    for (size_t j = 0; j < multipliers.size(); ++j) {
        const float m = multipliers[j];
        engine::GameObject* copy = engine::Object::Instantiate(sample->gameObject(), sample->transform()->parent());
        auto* segment = copy->GetComponent<RouletteMultiplierSegment>();
        const int weight = j < weights.size() ? weights[j] : 1;
        // Every multiplier alike takes the gradient's start.
        const float t = min == max ? 0.0f : std::clamp((m - min) / (max - min), 0.0f, 1.0f);
        segment->SetUp(m, weight, Evaluate(t));
        copy->SetActive(true);
        _segments.emplace_back(segment);
    }
}

void RouletteMultiplierComponent::StartCursor() {
    Sweep(true);
}

void RouletteMultiplierComponent::Sweep(bool towardsPlus) {
    engine::RectTransform* rect = cursor.Get();
    if (!rect) {
        return;
    }
    // Ends any leg still running, so that a repeated StartCursor does not leave two tweens pulling
    // at the same cursor.
    _state->sweep.Kill();
    // The callback holds a Ref rather than this, and does nothing if the component is gone by the
    // time the leg ends.
    engine::Ref<RouletteMultiplierComponent> self(this);
    const engine::Vector2 end = towardsPlus ? cursorAmplitude : -cursorAmplitude;
    // A leg lasts _speed seconds whatever its length: starting from the middle, the first leg
    // covers half the distance in the same time as a full one.
    _state->sweep = engine::UiTweens::DOAnchorPos(rect, end, _speed).SetEase(cursorInOutEase).OnComplete([self, towardsPlus] {
        if (RouletteMultiplierComponent* roulette = self.Get()) {
            roulette->Sweep(!towardsPlus);
        }
    });
}

void RouletteMultiplierComponent::StopCursor() {
    _state->sweep.Kill();
}

RouletteMultiplierSegment* RouletteMultiplierComponent::GetCursorSegment() const {
    if (_segments.empty()) {
        return nullptr;
    }
    const engine::RectTransform* rect = cursor.Get();
    const engine::Vector2 p = rect ? rect->anchoredPosition() : engine::Vector2(0.0f);
    const engine::Vector2 a = cursorAmplitude;
    const engine::Vector2 fromMinus = p + a;
    const engine::Vector2 sweep = -a - a;
    // The distance from -A over the full length 2A, capped at 1 for an ease that overshoots +A.
    // With A = 400 and the cursor at -200 this is 200 / 800 = 0.25.
    const float t = std::min(1.0f, std::sqrt(fromMinus.x * fromMinus.x + fromMinus.y * fromMinus.y) /
                                       std::sqrt(sweep.x * sweep.x + sweep.y * sweep.y));
    float total = 0.0f;
    for (const engine::Ref<RouletteMultiplierSegment>& segment : _segments) {
        // Destroyed segments weigh nothing here and are skipped below, so both loops agree on the
        // same total.
        total += segment ? static_cast<float>(segment->Weight()) : 0.0f;
    }
    // With weights 2, 1, 1, 1, 2 and t = 0.5 the target is 3.5; the running sum goes 2, 3, 4, so
    // the third segment is picked.
    const float target = t * total;
    float sum = 0.0f;
    // Leaves the last segment out, since it is the answer whenever no earlier one reaches the
    // target; rounding in the sums therefore cannot end in no pick.
    for (size_t i = 0; i + 1 < _segments.size(); ++i) {
        RouletteMultiplierSegment* segment = _segments[i].Get();
        if (!segment) {
            continue;
        }
        sum += static_cast<float>(segment->Weight());
        // With >=, a cursor exactly on an edge belongs to the segment before it.
        if (sum >= target) {
            return segment;
        }
    }
    return _segments.back().Get();
}

float RouletteMultiplierComponent::GetMultiplier() const {
    const RouletteMultiplierSegment* segment = GetCursorSegment();
    return segment ? segment->Multiplier() : 1.0f;
}

// Picks by the cursor's position at this moment and does not stop the sweep. Call StopCursor first
// if the highlight must agree with a later GetMultiplier.
void RouletteMultiplierComponent::DoHighlight() {
    RouletteMultiplierSegment* segment = GetCursorSegment();
    if (!segment) {
        return;
    }
    segment->SetHighlightEnabled(true);
    if (engine::RectTransform* rect = cursor.Get()) {
        rect->gameObject()->SetActive(false);
    }
}

// Shows the variant at index and hides the others; an index outside the list, such as -1, hides
// them all.
void RouletteMultiplierComponent::SetPointerVariant(int index) {
    for (size_t i = 0; i < pointerVariants.size(); ++i) {
        if (engine::GameObject* variant = pointerVariants[i].Get()) {
            variant->SetActive(static_cast<int>(i) == index);
        }
    }
}

RouletteMultiplierComponent* RouletteMultiplierComponent::Create(engine::Transform* parent) {
    engine::RectTransform* root = engine::UiFactory::CreateRect(TemplateName, parent);
    // Kept inactive while it is assembled, so the lifecycle methods do not run before the button
    // and the other references are set.
    root->gameObject()->SetActive(false);
    root->SetSizeDelta(engine::Vector2(800.0f, 120.0f));
    engine::Button* press = root->gameObject()->AddComponent<engine::Button>();
    engine::Image* hit = root->gameObject()->AddComponent<engine::Image>();
    // Invisible, but it gives the button a graphic over the whole root to be pressed on.
    hit->SetColor(engine::Color::clear());
    press->targetGraphic = hit;

    engine::RectTransform* bar = engine::UiFactory::CreateRect("Bar", root);
    bar->SetSizeDelta(engine::Vector2(800.0f, 80.0f));
    auto* row = bar->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildControlWidth(true);
    row->SetChildControlHeight(true);
    // Widths are left to the segments' flexible widths, which are their weights: 2 : 1 : 1 would
    // split the bar's 800 into 400, 200 and 200.
    row->SetChildForceExpandWidth(false);
    RouletteMultiplierSegment* sample = RouletteMultiplierSegment::Create(bar);
    sample->gameObject()->SetName("segmentSample");
    sample->gameObject()->SetActive(false);

    engine::Image* pointer = engine::UiFactory::CreateImage("cursor", root);
    pointer->rectTransform()->SetSizeDelta(engine::Vector2(16.0f, 110.0f));
    pointer->raycastTarget = false;
    engine::Image* regular = engine::UiFactory::CreateImage("PointerRegular", pointer->rectTransform());
    engine::Image* raid = engine::UiFactory::CreateImage("PointerRaid", pointer->rectTransform());
    raid->gameObject()->SetActive(false);

    auto* roulette = root->gameObject()->AddComponent<RouletteMultiplierComponent>();
    roulette->segmentSample = sample;
    roulette->cursor = pointer->rectTransform();
    // The bar's ends, less half the cursor.
    roulette->cursorAmplitude = engine::Vector2(392.0f, 0.0f);
    roulette->segmentColors = {{0.0f, engine::Color(0.25f, 0.55f, 0.9f, 1.0f)},
                               {1.0f, engine::Color(1.0f, 0.75f, 0.1f, 1.0f)}};
    // The order is the contract of SetPointerVariant: 0 is the regular pointer, 1 the raid one.
    roulette->pointerVariants = {engine::Ref<engine::GameObject>(regular->gameObject()),
                                 engine::Ref<engine::GameObject>(raid->gameObject())};
    roulette->button = press;
    // OnEnable meets an empty hideIfShown here. A caller that fills the list afterwards has to
    // switch the object off and on again for it to take effect.
    root->gameObject()->SetActive(true);
    return roulette;
}

} // namespace Game::Core::UI
