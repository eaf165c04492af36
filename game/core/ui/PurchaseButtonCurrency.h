#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/types/CurrencyType.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/Subject.h"
#include "kit/reactive/Unit.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Game::Core::UI {

// A button that buys for a currency: it shows its price ("game_FREE" for 0),
// and a click spends the price with its placement; PurchaseCompleted fires
// only when the spend went through.
//
// The spend is the screen's: it hands the button the player's balance to
// spend from (UseSpender). The resupply offer that a short balance leads to
// is not built: a short balance just buys nothing.
class PurchaseButtonCurrency : public engine::MonoBehaviour {
public:
    using Spender = std::function<bool(Data::CurrencyType, int64_t, const Pellan::PellanKeltaIntegration::AnalyticsPlacement&)>;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> priceText;

    void SetPrice(int32_t price, Data::CurrencyType currency);
    void SetPlacement(Pellan::PellanKeltaIntegration::AnalyticsPlacement placement) { _placement = std::move(placement); }
    void UseSpender(Spender spender) { *_spender = std::move(spender); }
    int32_t Price() const { return _price; }
    const Pellan::PellanKeltaIntegration::AnalyticsPlacement& Placement() const { return _placement; }
    kit::Subject<kit::Unit>& PurchaseCompleted();
    // Drops the completion's subscribers.
    void ClearPurchaseCompleted() { _completed->reset(); }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    void OnClick();

protected:
    void Start() override;

private:
    int32_t _price = 0;
    Data::CurrencyType _currency{};
    Pellan::PellanKeltaIntegration::AnalyticsPlacement _placement;
    bool _enabled = true;
    engine::Transient<Spender> _spender;
    engine::Transient<std::unique_ptr<kit::Subject<kit::Unit>>> _completed;
    engine::Transient<kit::Disposable> _click;
};

} // namespace Game::Core::UI
