/*
 * Builds a spender that captures nothing, so it can outlive the screen that asked for it and holds
 * no pointer to old player data. A missing data manager or currency container counts as a refused
 * purchase, like a failed Spend.
 */
#include "game/battle/hud/boosters/PlayerBalance.h"

#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"

namespace Game::Core::UI {

PurchaseButtonCurrency::Spender PlayerBalance::Spender() {
    return [](Data::CurrencyType type, int64_t price, const Pellan::PellanKeltaIntegration::AnalyticsPlacement& at) {
        Data::DataManager* data = nullptr;
        if (!PKSceneContext::TryResolveUsingDi(SceneContextType::Project, data) || data == nullptr) {
            return false;
        }
        Data::CurrencyData* currency = data->Find<Data::CurrencyData>();
        return currency != nullptr && currency->Spend(type, price, at);
    };
}

} // namespace Game::Core::UI
