#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/menus/currency/CurrencyUIPanel.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/ICurrencyResupplyScreen.h"
#include "game/meta/shop/offervariants/OfferVariantUiBase.h"
#include "kit/core/Disposable.h"
#include "kit/tasks/Task.h"

namespace engine {
class Engine;
} // namespace engine

namespace kit {
class SignalBus;
class TaskGroup;
} // namespace kit
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}
namespace Game::Online {
class PKPurchaseManager;
}

namespace Game::Meta::Shop {

class CurrencyReward;

// The popup that sells store packs of a currency the player is short of: it
// tells how much is missing, offers up to three packs that cover it (or the
// largest when none does) and closes once a bought pack's icons have reached
// its counter. A failed or cancelled purchase leaves it open.
//
// At its top it shows what the request was buying (its offer variant).
//
// When the store sells no pack of the currency the screen offers nothing,
// logs it, and only closes.
class CurrencyResupplyScreen final : public Lumarth::UIFramework::UIScreen<CurrencyResupplyScreenProps>,
                                     public ICurrencyResupplyScreen {
public:
    static constexpr std::string_view TemplateName = "CurrencyResupplyScreen";
    // After a purchase, how long the screen waits at most for the icons.
    static constexpr double DooberWaitLimit = 3.0;
    static constexpr double AfterDoobersDelay = 0.8;

    struct Candidate {
        std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> Product;
        std::shared_ptr<CurrencyReward> Reward;
    };
    // Slots: small 1, small 2, large 1, large 2; each the index of the chosen
    // product it shows, or -1 for hidden.
    using Layout = std::array<int, 4>;

    std::vector<engine::Ref<engine::GameObject>> _uiObjectsToHideAfterPurchase;
    std::array<engine::Ref<ShopCard>, 2> _smallCards;
    std::array<engine::Ref<ShopCard>, 2> _largeCards;
    engine::Ref<engine::Text> _requiredText;
    engine::Color _requiredAmountColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> _purchaseSuccessfulVfx;
    engine::Ref<engine::GameObject> _coinsVfx;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<engine::Ref<Menus::CurrencyUIPanel>> _currencyPanels;
    // What the request was buying, one view per kind.
    std::vector<engine::Ref<OfferVariantUiBase>> _offerVariants;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    // Sorted by amount (stable); the candidates above `required`: fewer than
    // 4 are all shown, 4 or more give the two smallest and the largest; none
    // gives the single largest candidate.
    static std::vector<Candidate> ChooseProducts(std::vector<Candidate> candidates, int64_t required);
    static Layout LayoutFor(size_t chosen);
    // What the player lacks: the price less the balance, never below 0.
    static int64_t RequiredAmount(int32_t price, int64_t balance);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }
    bool ShowBackground() const override { return false; }

    const std::vector<Candidate>& Chosen() const { return _chosen; }
    bool IsBuying() const { return _buying; }

    void Buy(size_t chosenIndex);
    // Shows the views that can show the data and hides the rest (all of
    // them without data).
    void ShowOfferVariant(const OfferVariantData* data);

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    std::vector<Candidate> Candidates() const;
    void LayOut();
    kit::Task<> BuySequence(std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> product);
    bool ReceiverActive() const;
    void LiftBlock();

    Core::UIManager* _uiManager = nullptr;
    Online::PKPurchaseManager* _purchases = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Data::DataManager* _data = nullptr;
    kit::SignalBus* _bus = nullptr;
    std::vector<Candidate> _chosen;
    bool _buying = false;
    bool _blocked = false;
    bool _closingFromSequence = false;
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _tasks;
    engine::Transient<std::vector<kit::Disposable>> _closeClicks;
    engine::Transient<std::vector<kit::Disposable>> _cardClicks;
};

} // namespace Game::Meta::Shop
