/*
 * Shows one stat as a bar and a number, with a second bar and a gain text for a value to come.
 * Initialize stores the range, unit and current value that the other methods build on, so it has
 * to come first. ShowValuePreview and HideValuePreview switch the upgrade part without changing
 * the stored value, while OnUpgrade replaces it and waits for the bar to grow. Received rewards
 * are answered by a pulse of colour and scale, and a new pulse stops the one before.
 */
#include "game/menus/armory/StatView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/util/text/StringExtensions.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/common/AnimatedSliderView.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "kit/tasks/SuppressCancellation.h"
#include "kit/tween/TweenTasks.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

void StatView::Initialize(const std::string& titleLocaKey, float minValue, float maxValue, float currentValue,
                          engine::Sprite* icon, const DisplayUnit& displayUnit) {
    if (engine::Text* title = _titleLabel.Get()) {
        title->SetText(Core::LocaHelper::GetText(titleLocaKey));
    }
    _displayUnit = displayUnit;
    _maxValue = maxValue;
    _currentValue = currentValue;
    _minValue = minValue;
    if (engine::Image* image = _icon.Get()) {
        image->SetSprite(icon);
    }
    UpdateNormalValueSlider(false);
    if (AnimatedSliderView* bars = _animatedSliderView.Get()) {
        bars->SetSliderVisiblity(SLIDER_UPGRADED, false);
    }
}

float StatView::NormalizedValue(float value) const {
    // Equal bounds would divide by zero, so the bar stays empty. Otherwise, with bounds 100 and
    // 300, a value of 150 gives 50 / 200 = 0.25, and 350 gives 1.25, which is clamped to 1.
    if (_minValue == _maxValue) {
        return 0.0f;
    }
    return std::clamp((value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void StatView::MoveBar(int index, float value, bool isAnimated) {
    AnimatedSliderView* bars = _animatedSliderView.Get();
    if (!bars) {
        return;
    }
    if (isAnimated) {
        bars->AnimateSliderTo(index, value);
    } else {
        bars->SetSliderVal(index, value);
    }
}

void StatView::UpdateNormalValueSlider(bool isAnimated) {
    MoveBar(SLIDER_CURRENT, NormalizedValue(_currentValue), isAnimated);
    if (engine::Text* label = _mainValueLabel.Get()) {
        label->SetText(GetValueString(_currentValue));
    }
}

void StatView::SetAheadOfTimeValueSlider(float value, bool isAnimated) {
    MoveBar(SLIDER_UPGRADED, NormalizedValue(value), isAnimated);
    const float gain = value - _currentValue;
    if (engine::Text* label = _upgradeValueLabel.Get()) {
        // A negative number brings its own minus, so just the plus is added here. It goes before
        // the whole formatted text: a gain of 12.5 with multiplier 1, no unit suffix and the
        // format "{0} m" reads "+12.5 m".
        label->SetText((gain > 0.0f ? "+" : "") + GetValueString(gain));
    }
}

void StatView::ShowValuePreview(float value, bool isAnimated) {
    engine::RectTransform* container = _upgradeContainer.Get();
    if (!container) {
        return;
    }
    container->gameObject()->SetActive(true);
    if (AnimatedSliderView* bars = _animatedSliderView.Get()) {
        bars->SetSliderVisiblity(SLIDER_UPGRADED, true);
    }
    UpdateNormalValueSlider(isAnimated);
    SetAheadOfTimeValueSlider(value, isAnimated);
}

void StatView::HideValuePreview() {
    if (engine::RectTransform* container = _upgradeContainer.Get()) {
        container->gameObject()->SetActive(false);
    }
    if (AnimatedSliderView* bars = _animatedSliderView.Get()) {
        // Emptied as well as hidden, so the old preview value is not left in the bar.
        bars->SetSliderVal(SLIDER_UPGRADED, 0.0f);
        bars->SetSliderVisiblity(SLIDER_UPGRADED, false);
        bars->KillSequence();
    }
}

bool StatView::IsPreviewShown() const {
    const engine::RectTransform* container = _upgradeContainer.Get();
    return container && container->gameObject()->activeSelf();
}

std::string StatView::GetValueString(float value) const {
    // The product is taken in single precision, as the stat values are.
    const float scaled = _displayUnit.multiplier * value * 100.0f;
    // Rounds to two decimals. Under the default rounding mode halves go to the even neighbour:
    // 0.125 with multiplier 1 is scaled to 12.5, rounded to 12 and becomes 0.12.
    double rounded = std::nearbyint(static_cast<double>(scaled)) / 100.0;
    // Negative zero equals 0.0 too, so this drops its sign; otherwise -0.001 with multiplier 1
    // would print as -0.
    if (rounded == 0.0) {
        rounded = 0.0;
    }
    std::string text;
    if (_displayUnit.useUnitSuffix) {
        text = Core::StringExtensions::ReturnWithUnit(rounded, 1);
    } else {
        char buffer[32];
        // Up to fifteen significant digits without trailing zeros, so 1.50 prints as 1.5.
        std::snprintf(buffer, sizeof buffer, "%.15g", rounded);
        text = buffer;
    }
    std::string result = _displayUnit.unitFormat;
    const size_t at = result.find("{0}");
    // A format without the placeholder is shown as it stands, without the number.
    if (at == std::string::npos) {
        return result;
    }
    return result.replace(at, 3, text);
}

kit::Task<> StatView::OnUpgrade(float newValue, kit::CancellationToken cancellation) {
    // Stored before the wait, so a cancelled animation still leaves the new value in force.
    _currentValue = newValue;
    co_await UpdateNormalValueSliderAsync(std::move(cancellation));
}

kit::Task<> StatView::UpdateNormalValueSliderAsync(kit::CancellationToken cancellation) {
    // The number jumps to the new value at once; the bar alone grows towards it.
    if (engine::Text* label = _mainValueLabel.Get()) {
        label->SetText(GetValueString(_currentValue));
    }
    AnimatedSliderView* bars = _animatedSliderView.Get();
    if (!bars) {
        co_return;
    }
    kit::Sequence grow = bars->AnimateSliderTo(SLIDER_CURRENT, NormalizedValue(_currentValue));
    // A cancelled wait leaves the bar to finish on its own.
    co_await kit::WaitForTween(grow, std::move(cancellation), kit::TweenCancelBehaviour::LeaveRunning)
        .SuppressCancellationThrow();
}

void StatView::PlayReceivedDooberFeedback(int32_t animCount) {
    State& state = *_state;
    state.seq.Kill();
    engine::Ref<engine::Text> label = _mainValueLabel;
    if (engine::Text* text = label.Get()) {
        text->SetColor(_receiveColor);
    }
    engine::Ref<engine::Transform> receiver = _rewardReceiver;
    const engine::Color idle = _idleColor;
    auto settle = [receiver, label, idle] {
        if (engine::Text* text = label.Get()) {
            text->SetColor(idle);
        }
        if (engine::Transform* scaled = receiver.Get()) {
            scaled->SetLocalScale(engine::Vector3(1.0f));
        }
    };
    // With nothing to scale or no pulses asked for, the colour returns to idle within this same
    // call. ReceivedDoober lands here for a null reward, which counts as 0.
    if (!receiver.Get() || animCount <= 0) {
        settle();
        return;
    }
    kit::Sequence pulse = kit::Tweens::Sequence();
    pulse.Append(engine::TransformTweens::DOScale(receiver.Get(), PulseScale, PulseSeconds).SetEase(kit::Ease::InOutQuad));
    // Restart begins each loop from the start scale again, so a count of 3 runs the scaling three
    // times and ends at PulseScale; settle then sets the scale back to 1.
    pulse.SetLoops(animCount, kit::LoopType::Restart);
    pulse.SetLink(std::weak_ptr<const void>(state.lifetime));
    pulse.OnComplete(settle);
    state.seq = pulse;
}

Meta::Shop::RewardIdentifier StatView::Identifier() const {
    return Meta::Shop::RewardIdentifier(Data::CurrencyType::UpgradePoints);
}

engine::Vector2 StatView::ScreenPosition() const {
    // Falls back to the view's own transform, so there is a position even without a receiver.
    const engine::Transform* receiver = _rewardReceiver.Get() ? _rewardReceiver.Get() : transform();
    const engine::Vector3 at = receiver->position();
    return engine::Vector2(at.x, at.y);
}

void StatView::ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) {
    PlayReceivedDooberFeedback(reward ? reward->Amount : 0);
}

void StatView::OnDestroy() {
    // Stops the pulse, then drops the lifetime token it is linked to.
    _state->seq.Kill();
    _state->lifetime.reset();
}

} // namespace Game::Menus
