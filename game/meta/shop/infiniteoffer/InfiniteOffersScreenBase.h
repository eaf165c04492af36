#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOffersScreen.h"
#include "game/online/analytics/types/Placement.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
class RectTransform;
class ScrollRect;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::Load {
class PurchaseConfigDeserialized;
} // namespace Pellan::PellanKeltaIntegration::Load
namespace Game::Online {
class PKPurchaseManager;
} // namespace Game::Online
namespace Game::Meta::Shop {
class InfiniteOfferCardTemplateContainer;
class InfiniteOfferVehicleCardBackgroundContainer;
} // namespace Game::Meta::Shop

namespace Game::Shop {

class InfinityOfferCountdownView;

// The offer screen: a scrolling row of the chain's cards in place order,
// joined by their chain links, each drawn in its state against the saved
// current card. A new run's first opening starts at the row's far end and,
// once open, glides back to card 1 (the sneak peek). The cards are made at
// every opening and go with the screen.
class InfiniteOffersScreenBase : public Lumarth::UIFramework::UIScreen<InfiniteOffersProperties>,
                                 public virtual IInfiniteOffersScreen {
public:
    static constexpr float FocusOnLastCardSeconds = 1.0f;
    static constexpr float RestOnLastCardSeconds = 5.0f;
    static constexpr float SneakPeekScrollSeconds = 2.0f;

    Pellan::PellanKeltaIntegration::Placement placement = Pellan::PellanKeltaIntegration::Placement::infinite_offer;
    engine::Ref<engine::RectTransform> cardsParent;
    engine::Ref<engine::ScrollRect> scrollView;
    float _sneakpeekDuration = 1.0f;
    float _sneakpeekSpeedMultiplier = 1.0f;
    engine::Ref<InfinityOfferCountdownView> countdownView;

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    bool ShowBackground() const override { return false; }

    void Close() override { UI_Close(); }
    void FocusOnCard(Meta::Shop::InfiniteOfferCardBase* card, float lerpFactor) override;
    kit::Task<> FocusOnLastCard() override;
    const CardMap& Cards() const override { return *_cards; }
    Pellan::PellanKeltaIntegration::Placement AnalyticsPlacement() const override { return placement; }

protected:
    // The tree every offer screen has; each screen's template adds its look.
    template <class TScreen> static Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine,
                                                                              std::string_view name,
                                                                              Pellan::PellanKeltaIntegration::Placement
                                                                                  placement);

    void OnCreated() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    static void BuildTree(engine::GameObject& root, InfiniteOffersScreenBase& screen);
    void InjectFromLatestScene();
    void BuildCards();
    void BuildCard(const InfiniteOffersProperties::Product& product);
    void JoinChain();
    void ClearCards();
    void OnPurchaseRequested(int32_t place);
    void Play(kit::Sequence sequence);

    struct Services {
        Online::PKPurchaseManager* purchases = nullptr;
        std::shared_ptr<const Meta::Shop::InfiniteOfferCardTemplateContainer> templates;
        std::shared_ptr<const Meta::Shop::InfiniteOfferVehicleCardBackgroundContainer> backgrounds;
        const Pellan::PellanKeltaIntegration::Load::PurchaseConfigDeserialized* store = nullptr;
    };
    engine::Transient<Services> _services;
    engine::Transient<CardMap> _cards;
    engine::Transient<kit::Sequence> _sequence;
    // From an intro's opening until its peek turns back to card 1.
    engine::Transient<bool> _introHold;
    engine::Transient<std::shared_ptr<int>> _lifetime;
};

// The regular event's screen.
class InfiniteOfferScreenDefault final : public InfiniteOffersScreenBase, public IInfiniteScreenDefault {
public:
    static constexpr std::string_view TemplateName = "InfiniteOfferScreenDefault";
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

// The special event's screen.
class InfiniteOfferScreenVeteransDay final : public InfiniteOffersScreenBase, public IInfiniteScreenVeterans {
public:
    static constexpr std::string_view TemplateName = "InfiniteOfferScreenVeteransDay";
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

} // namespace Game::Shop
