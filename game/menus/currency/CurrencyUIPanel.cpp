#include "game/menus/currency/CurrencyUIPanel.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/StandInLog.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/menus/doobers/RewardReceiver.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardIdentifier.h"
#include "game/meta/shop/types/RewardsSprites.h"
#include "kit/dotnet/StringFormat.h"

namespace Game::Menus {

void CurrencyUIPanel::SetCurrencyType(Data::CurrencyType type) {
    Core::StandInLog::Once("CurrencyUIPanel",
                           "CurrencyUIPanel is a stand-in: the counter shows the balance without counting up to it");
    _type = type;
    _balanceSubscription->Dispose();
    _received->Dispose();
    if (_rewardReceiver) {
        _rewardReceiver->SetIdentifier(Meta::Shop::RewardIdentifier(type));
        _received->Dispose();
        *_received =
            _rewardReceiver->OnReceivedReward().AsObservable().Subscribe([this](kit::Unit) { Show(_balance); });
    }
    Data::DataManager* data = nullptr;
    Data::CurrencyData* currency = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, data) && data) {
        currency = data->Find<Data::CurrencyData>();
    }
    if (currency) {
        *_balanceSubscription = currency->GetReactiveAmount(type).Subscribe([this](int64_t balance) {
            _balance = balance;
            // Icons on their way: the number waits for them.
            if (!_rewardReceiver || !_rewardReceiver->WillReceive()) {
                Show(balance);
            }
        });
    } else {
        _balance = 0;
        Show(0);
    }
    Meta::Shop::IRewardableContainer* rewardables = nullptr;
    if (_icon && Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, rewardables) && rewardables) {
        if (const Meta::Shop::IRewardable* rewardable =
                rewardables->GetByIdentifier(Meta::Shop::RewardIdentifier(type))) {
            const std::string& name = rewardable->RewardsSprites().SharedSprite;
            if (!_sprite || _sprite->name() != name) {
                if (_sprite) {
                    engine::Object::Destroy(_sprite.Get());
                }
                _sprite = engine::Object::Create<engine::Sprite>(name);
            }
            _icon->SetSprite(_sprite.Get());
        }
    }
}

void CurrencyUIPanel::Show(int64_t amount) {
    _shown = amount;
    if (_amountText) {
        _amountText->SetText(kit::StringFormat::Format("{0:N0}", amount));
    }
}

void CurrencyUIPanel::OnDestroy() {
    _balanceSubscription->Dispose();
    _received->Dispose();
    if (_sprite) {
        engine::Object::Destroy(_sprite.Get());
    }
}

} // namespace Game::Menus
