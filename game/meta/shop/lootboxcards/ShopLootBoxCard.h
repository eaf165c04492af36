#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::Load {
class LootBoxConfigData;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class AdsButton;
class PurchaseButtonCurrency;
} // namespace Game::Core::UI
namespace Game::Data {
class CurrencyData;
class DataManager;
class LocalData;
} // namespace Game::Data
namespace Game::Menus {
class CountdownView;
}
namespace Game::Online {
class ITimeProvider;
}

namespace Game::Meta::Shop {

class LootBoxRewardable;
class LootboxNotificationHandler;

// One loot box in the shop. Beside a points price when the box has one, it
// offers the box in one way at a time: for keys while the balance covers
// them, for free, for a rewarded video, or else the time to the next free or
// video chance. Every way opens the loot box screen.
//
// A card takes no press while one of its price buttons waits for its spend
// or while the loot box screen is open: a second tap would charge again, and
// the screen, open already, would refuse the second box after its price was
// paid.
class ShopLootBoxCard : public engine::MonoBehaviour {
public:
    // The way the card offers the box besides its points price.
    enum class Way { None, Key, Free, Video, Countdown };

    engine::Ref<engine::Text> _titleText;
    std::shared_ptr<const LootBoxRewardable> _lootBoxRewardable;
    engine::Ref<engine::GameObject> _buttonsContainer;
    engine::Ref<engine::Button> _freeButton;
    engine::Ref<Core::UI::PurchaseButtonCurrency> _purchaseButtonPoints;
    engine::Ref<Core::UI::PurchaseButtonCurrency> _purchaseButtonKey;
    engine::Ref<Core::UI::AdsButton> _adsButton;
    engine::Ref<Menus::CountdownView> _countdownView;
    Pellan::PellanKeltaIntegration::Placement purchasePlacementType = Pellan::PellanKeltaIntegration::Placement::shop;

    // The project's services, when the card is not built under the running game.
    void Inject(kit::DiContainer& container);

    const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData* Config() const { return _state->config; }
    Way ShownWay() const { return _state->way; }
    // Whether a press is taken now.
    bool AcceptsPresses() const;

    virtual void UpdateState();

    static bool CanGetForFree(const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                              Data::LocalData& localData, const Online::ITimeProvider& timeProvider);
    static bool CanGetForRv(const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config,
                            Data::LocalData& localData, const Online::ITimeProvider& timeProvider);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Runs once the services are known.
    virtual void OnCardCreated();
    void UpdateButtons(const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData& config);
    Data::DataManager* DataManager() const { return _state->dataManager; }
    kit::DiContainer* Container() const { return _state->container; }

private:
    struct State {
        kit::DiContainer* container = nullptr;
        Core::UIManager* uiManager = nullptr;
        Data::DataManager* dataManager = nullptr;
        const Online::ITimeProvider* timeProvider = nullptr;
        LootboxNotificationHandler* notifHandler = nullptr;
        kit::SignalBus* signalBus = nullptr;
        Data::CurrencyData* currencyData = nullptr;
        Data::LocalData* localData = nullptr;
        const Pellan::PellanKeltaIntegration::Load::LootBoxConfigData* config = nullptr;
        Way way = Way::None;
        bool created = false;
        bool opening = false;
        kit::CompositeDisposable subscriptions;
    };

    void Create();
    // False when the loot box screen did not take the box.
    bool OpenLootbox(Pellan::PellanKeltaIntegration::Placement placementType, std::string subPlacement);
    void OnFree();
    void OnRvRewarded(bool success);
    void ApplyPressGate();

    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
