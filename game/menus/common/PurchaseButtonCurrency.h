#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"
#include "game/menus/common/CurrencySpendSignals.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/Subject.h"
#include "kit/reactive/Unit.h"

namespace kit {
class SignalBus;
}
namespace Game::Data {
class CurrencyData;
}
namespace Game::Meta::Shop {
class IRewardableContainer;
}

namespace Game::Core::UI {

// The standard price button: shows a price in a currency, coloured by
// whether the balance covers it, and a press asks for the price to be spent
// (CurrencySpendRequestSignal, with the resupply offer when the economy
// enables it). PurchaseCompleted fires only when the spend went through.
//
// A press while its own request is still unanswered (the resupply screen is
// open, say) is ignored, so a second tap cannot spend twice.
class PurchaseButtonCurrency : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> currencyImage;
    engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color deactiveColor{1.0f, 0.62f, 0.62f, 1.0f};
    // Not read: the button starts in upgrade points, and SetPrice chooses.
    Data::CurrencyType currencyType = Data::CurrencyType::UpgradePoints;
    bool useCurrencySymbol = false;
    // Called after PurchaseCompleted.
    std::function<void()> OnPurchaseCompleted;

    void SetPrice(int32_t price, Data::CurrencyType currency);
    void SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                      std::optional<Meta::Shop::SpendEventContext> eventContext = std::nullopt);
    void SetOfferVariant(std::shared_ptr<const Meta::Shop::OfferVariantData> variant);
    int32_t Price() const { return _price; }
    Data::CurrencyType Currency() const { return _currency; }
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement& Placement() const { return _placement; }
    // The button's interactable state; the button never changes it itself.
    bool Interactable() const;
    void SetInteractable(bool interactable);
    bool IsRequestPending() const;
    static bool ShouldShowBalance(Data::CurrencyType currency) { return currency == Data::CurrencyType::Key; }

    kit::Subject<kit::Unit>& PurchaseCompleted();
    // Drops the completion's subscribers.
    void ClearPurchaseCompleted() { Live().completed.reset(); }

    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Outlives the button while a request is out: the answer of a destroyed
    // button finds it dead and does nothing.
    struct State {
        bool alive = true;
        bool pending = false;
        bool initialized = false;
        std::unique_ptr<kit::Subject<kit::Unit>> completed;
        int64_t balance = 0;
        kit::SignalBus* bus = nullptr;
        Data::CurrencyData* currencyData = nullptr;
        const Meta::Shop::IRewardableContainer* rewardables = nullptr;
        bool resupplyEnabled = true;
        kit::Disposable click;
        kit::Disposable balanceSubscription;
    };

    State& Live();

    void Initialize();
    void UseCurrency(Data::CurrencyType currency);
    void Refresh();
    void OnSpendAnswered(bool success);

    int32_t _price = 0;
    Data::CurrencyType _currency = Data::CurrencyType::UpgradePoints;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement _placement;
    std::optional<Meta::Shop::SpendEventContext> _eventContext;
    std::shared_ptr<const Meta::Shop::OfferVariantData> _offerVariant;
    bool _interactable = true;
    engine::Transient<std::shared_ptr<State>> _state;
    engine::Ref<engine::Sprite> _sprite;
};

} // namespace Game::Core::UI
