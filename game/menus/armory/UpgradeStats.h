#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/EventInterfaces.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/menus/types/IRewardReceiver.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/Subject.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
class Image;
class Sprite;
class Transform;
} // namespace engine

class UpgradeController;

namespace Game::Menus {

class AnimatedSliderView;

// One stat row of the armory's upgrade panel: the type's present value as a
// number and a bar between its level-1 and top values and, while it is the
// selected type, the gain of the next level with a second bar. Bought levels
// arrive as upgrade-point icons; the bar grows once they have landed.
class UpgradeStat : public engine::MonoBehaviour, public IRewardReceiver, public engine::IPointerDownHandler {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // How a type's value is printed: `unitFormat` holds "{0}" where the
    // number goes, after the value is multiplied by `multiplier`.
    struct DisplayUnit {
        EAdsPlacementType upgradeType = EAdsPlacementType::None;
        std::string unitFormat = "{0}";
        float multiplier = 1.0f;
    };

    static constexpr int IconCount = 5;
    static constexpr float PulseScale = 1.15f;
    static constexpr float PulseSeconds = 0.15f;

    // Editor fields.
    EAdsPlacementType _upgradeType = EAdsPlacementType::None;
    engine::Ref<AnimatedSliderView> _animatedSliderView;
    engine::Ref<engine::Text> _mainValueLabel;
    engine::Ref<engine::Text> _upgradeValueLabel;
    engine::Ref<engine::RectTransform> _upgradeContainer;
    engine::Ref<engine::Text> _titleLabel;
    engine::Ref<engine::Image> _icon;
    std::vector<DisplayUnit> _displayUnits;
    engine::Ref<engine::Transform> _rewardReceiver;
    engine::Color _receiveColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color _idleColor{1.0f, 1.0f, 1.0f, 1.0f};

    EAdsPlacementType UpgradeType() const { return _upgradeType; }
    std::string Title() const;
    engine::Sprite* Icon() const;

    void SetUp();
    void Preview(EAdsPlacementType selected, bool isAnimated);
    // After the unit table: two decimals, half to even, in the shortest form
    // ("0.12", "45"), inside the type's unit format.
    std::string GetValueString(float value) const;
    // The value shown for a level (-1: the present one); zoom is shown on the
    // zoom slider's scale rather than as a field of view.
    float GetDisplayUpgradeValue(EAdsPlacementType type, int32_t level) const;
    // Where a value sits on the bars, from 0 at level 1 to 1 at the top.
    float NormalizedPosition(float value) const;
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Waits for the icons of a bought level, then grows the present bar; a
    // cancellation on the way stops it quietly.
    void OnUpgrade(kit::CancellationToken token);
    void PlayReceivedDooberFeedback(int32_t count);
    bool IsPulsing() const;

    // IRewardReceiver
    Meta::Shop::RewardIdentifier Identifier() const override;
    engine::Vector2 ScreenPosition() const override;
    int32_t Priority() const override { return 0; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) override;

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    struct State {
        ::UpgradeController* upgrades = nullptr;
        kit::SignalBus* bus = nullptr;
        kit::Subject<kit::Unit> receivedDoobers;
        kit::Disposable waitForDoobers;
        kit::Sequence seq;
        std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    };
    engine::Transient<State> _state;
    float _minValue = 0.0f;
    float _maxValue = 0.0f;
};

// The stat rows of one vehicle.
class UpgradeStats : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    // Editor fields.
    engine::Ref<engine::RectTransform> _upgradeButtonRect;
    std::vector<engine::Ref<UpgradeStat>> _stats;

    // The first row's type; None without rows.
    EAdsPlacementType First() const;
    void Initialize();
    void Show(EAdsPlacementType selected, bool isAnimated);
    UpgradeStat* GetStat(EAdsPlacementType type) const;
    // A level of the type was bought: its points fly from the buy button into
    // the row, whose bar then grows.
    void OnUpgrade(EAdsPlacementType type);
    void SendDoobers(engine::RectTransform* sender, UpgradeStat* stat);

protected:
    void OnDestroy() override;

private:
    struct State {
        kit::SignalBus* bus = nullptr;
        std::optional<kit::CancellationTokenSource> upgradeCts;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
