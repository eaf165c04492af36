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

namespace Game::Menus {

// A counter of one currency: its icon and the player's balance. With a
// reward receiver it is where that currency's reward icons land: it holds
// its number while icons are on their way and shows the balance when they
// arrive.
class CurrencyUIPanel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<RewardReceiver> _rewardReceiver;

    void SetCurrencyType(Data::CurrencyType type);
    Data::CurrencyType CurrencyType() const { return _type; }
    int64_t ShownAmount() const { return _shown; }

protected:
    void OnDestroy() override;

private:
    void Show(int64_t amount);

    Data::CurrencyType _type = Data::CurrencyType::UpgradePoints;
    int64_t _shown = 0;
    int64_t _balance = 0;
    engine::Transient<kit::Disposable> _balanceSubscription;
    engine::Transient<kit::Disposable> _received;
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Menus
