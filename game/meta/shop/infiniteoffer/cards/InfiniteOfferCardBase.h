#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "game/data/config/sections/offers/OfferCardType.h"
#include "game/data/config/sections/offers/OfferProductConfig.h"
#include "game/meta/shop/cards/ShopCard.h"
#include "game/meta/shop/types/InfiniteOfferCardState.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Transform;
}
namespace Game::Menus {
class UILookAt;
}

namespace Game::Meta::Shop {

// One card of the infinite offer's chain: its link to the previous card, its
// floating motion and its three looks.
class InfiniteOfferCardBase : public ShopCard {
public:
    using Product = Pellan::PellanKeltaIntegration::Load::OfferProductConfig;
    using PlaceCallback = std::function<void(int32_t)>;
    using Range = std::pair<float, float>;

    // What the press leads to, after the purchase effect has shown.
    static constexpr float CallbackDelay = 0.25f;

    Pellan::PellanKeltaIntegration::Load::OfferCardType cardType =
        Pellan::PellanKeltaIntegration::Load::OfferCardType::Ammo;
    engine::Ref<Menus::UILookAt> chainObject;
    engine::Ref<engine::Transform> chainSocket;
    engine::Ref<engine::Transform> cardContainer;
    Range chainPosBoundaries{-75.0f, 75.0f};
    Range floatPosBoundaries{150.0f, 250.0f};
    engine::Ref<engine::Image> lockedIcon;
    engine::Ref<engine::GameObject> currentlyActiveIcon;
    engine::Ref<engine::GameObject> lockedMask;

    // Set by the card's initialisation; the screen's product list owns it.
    const Product* ProductConfig = nullptr;

    Pellan::PellanKeltaIntegration::Load::OfferCardType CardType() const { return cardType; }
    CardState State() const { return *_state; }

    virtual void SetState(CardState state);
    void InitializeEffects();
    void SetChainTarget(engine::Transform* target);
    engine::Transform* GetChainSocket() const { return chainSocket.Get(); }

protected:
    // A press shows the purchase effect and calls back with the place a
    // moment later. The card takes no further press until its state is set
    // again, so two quick taps claim a place once.
    void ConfigureButton(const Product& product, PlaceCallback callback);
    void OnDestroy() override;

private:
    std::weak_ptr<const void> Lifetime();

    engine::Transient<CardState> _state;
    engine::Transient<kit::Sequence> _floating;
    engine::Transient<kit::Sequence> _pending;
    // Tweens and the delayed callback end with the card.
    engine::Transient<std::shared_ptr<int>> _lifetime;
};

} // namespace Game::Meta::Shop
