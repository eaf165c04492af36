#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/TaskGroup.h"

namespace kit {
class SignalBus;
} // namespace kit
namespace Game::Data {
class DataManager;
}

namespace Game::Menus {

// A counter of one currency: its icon and the player's balance, abbreviated
// ("1.2M"). A change counts the label from the old balance to the new one
// over half a second. With a reward receiver it is where that currency's
// reward icons land: while icons are on their way a change waits for them,
// and their arrival counts from the number shown to the balance.
class CurrencyUIPanel : public engine::MonoBehaviour {
public:
    static constexpr float CountSeconds = 0.5f;

    engine::Ref<engine::Text> _pointsAllText;
    Data::CurrencyType _currencyType = Data::CurrencyType::UpgradePoints;
    engine::Ref<RewardReceiver> _rewardReceiver;
    engine::Ref<engine::Image> _icon;

    void SetCurrencyType(Data::CurrencyType type);
    Data::CurrencyType CurrencyType() const { return _currencyType; }
    bool ShouldEnable() const { return true; }
    // The balance the label shows or is counting towards.
    int64_t CurrentAmount() const { return _currentAmount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Initialize();
    void Unsubscribe();
    void OnRewardArrived();
    int64_t Balance() const;
    void MoveBy(int64_t start, int64_t difference);
    void Show(int64_t amount);
    void SetIcon();

    int64_t _currentAmount = 0;
    bool _initialized = false;

    struct State {
        kit::SignalBus* bus = nullptr;
        Data::DataManager* data = nullptr;
        kit::Disposable changed;
        kit::Disposable received;
        std::unique_ptr<kit::TaskGroup> counting;
    };
    engine::Transient<State> _state;
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Menus
