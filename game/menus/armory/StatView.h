#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/UpgradeStatInfoContainer.h"
#include "game/menus/types/IRewardReceiver.h"
#include "kit/tasks/CancellationToken.h"
#include "kit/tasks/Task.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
} // namespace engine

namespace Game::Menus {

class AnimatedSliderView;

// One stat of the sharded armory's stats page: the type's present value as a
// number and as bar 0 between the bar's minimum and maximum, and, while a
// preview is shown, the value after the vehicle's next level as bar 1 with
// its gain. Upgrade-point icons land on it and pulse its receiver.
class StatView : public engine::MonoBehaviour, public IRewardReceiver {
public:
    static constexpr int SLIDER_CURRENT = 0;
    static constexpr int SLIDER_UPGRADED = 1;
    static constexpr float PulseScale = 1.15f;
    static constexpr float PulseSeconds = 0.15f;

    // Editor fields.
    engine::Ref<AnimatedSliderView> _animatedSliderView;
    engine::Ref<engine::Text> _mainValueLabel;
    engine::Ref<engine::Text> _upgradeValueLabel;
    engine::Ref<engine::RectTransform> _upgradeContainer;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Transform> _rewardReceiver;
    engine::Color _receiveColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color _idleColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Initialize(const std::string& titleLocaKey, float minValue, float maxValue, float currentValue,
                    engine::Sprite* icon, const DisplayUnit& displayUnit);
    void UpdateNormalValueSlider(bool isAnimated);
    void SetAheadOfTimeValueSlider(float value, bool isAnimated);
    void ShowValuePreview(float value, bool isAnimated);
    void HideValuePreview();
    // Two decimals at most, halves to even, in the "en-US" general form (or
    // with the K/M unit suffix), inside the display unit's format.
    std::string GetValueString(float value) const;
    // Takes the new present value and grows bar 0 to it; the wait ends with
    // the bar's animation or, quietly, with the cancellation.
    kit::Task<> OnUpgrade(float newValue, kit::CancellationToken cancellation);
    kit::Task<> UpdateNormalValueSliderAsync(kit::CancellationToken cancellation);
    void PlayReceivedDooberFeedback(int32_t animCount);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    float CurrentValue() const { return _currentValue; }
    // Where a value sits on the bars: 0 at the minimum, 1 at the maximum.
    float NormalizedValue(float value) const;
    bool IsPreviewShown() const;
    bool IsPulsing() const { return _state->seq.IsActive(); }

    // IRewardReceiver
    Meta::Shop::RewardIdentifier Identifier() const override;
    engine::Vector2 ScreenPosition() const override;
    int32_t Priority() const override { return 0; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) override;

protected:
    void OnDestroy() override;

private:
    void MoveBar(int index, float value, bool isAnimated);

    float _minValue = 0.0f;
    float _maxValue = 0.0f;
    float _currentValue = 0.0f;
    DisplayUnit _displayUnit;
    struct State {
        kit::Sequence seq;
        std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
