/*
 * Holds what the chain's cards share: their look in each state, the idle floating, the chain link
 * to a neighbour and the guarded purchase button. A press disables the button, shows the particle
 * and calls back with the product's place after a short delay. The floating and the delayed call
 * are both linked to one lifetime token, which destruction releases.
 */
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardBase.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TransformTweens.h"
#include "engine/ui/Button.h"
#include "game/menus/common/UILookAt.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tween/Tweener.h"
#include "kit/tween/Tweens.h"

namespace Game::Meta::Shop {

// Made at first use. Tweens get a weak pointer to it, so it expires for them once OnDestroy resets
// the card's own.
std::weak_ptr<const void> InfiniteOfferCardBase::Lifetime() {
    if (!*_lifetime) {
        *_lifetime = std::make_shared<int>(0);
    }
    return std::weak_ptr<const void>(*_lifetime);
}

void InfiniteOfferCardBase::SetState(CardState state) {
    *_state = state;
    if (lockedMask) {
        lockedMask->SetActive(state == CardState::Locked);
    }
    if (currentlyActiveIcon) {
        currentlyActiveIcon->SetActive(state == CardState::Current);
    }
    const auto showLock = [this](bool shown) {
        if (lockedIcon) {
            lockedIcon->gameObject()->SetActive(shown);
        }
    };
    switch (state) {
    case CardState::Purchased:
        showLock(false);
        if (_button) {
            _button->SetInteractable(false);
            _button->gameObject()->SetActive(false);
        }
        break;
    // A locked card keeps its button in view but dead, while a purchased one hides it. Both set
    // the two flags, so a card can go from one state to another in either direction.
    case CardState::Locked:
        showLock(true);
        if (_button) {
            _button->gameObject()->SetActive(true);
            _button->SetInteractable(false);
        }
        break;
    case CardState::Current:
        showLock(false);
        if (_button) {
            _button->gameObject()->SetActive(true);
            _button->SetInteractable(true);
        }
        break;
    }
}

void InfiniteOfferCardBase::InitializeEffects() {
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    if (chainObject) {
        chainObject->SetActive(true);
        if (chainSocket) {
            engine::Vector3 position = chainObject->transform()->localPosition();
            // A random shift per card, so that the chains don't all hang at the same height.
            position.y += random.Range(chainPosBoundaries.first, chainPosBoundaries.second);
            chainSocket->SetLocalPosition(position);
        }
    }
    // Killed before a new one starts, or a second call would leave two tweens moving the same
    // container.
    _floating->Kill();
    if (!cardContainer) {
        return;
    }
    const float height = random.Range(floatPosBoundaries.first, floatPosBoundaries.second);
    const auto seconds = static_cast<float>(random.Range(2, 4));
    engine::Transform* floating = cardContainer.Get();
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetLink(Lifetime());
    seq.Append(engine::TransformTweens::DOLocalMoveY(floating, height, seconds)
                   .SetRelative(true)
                   .SetEase(kit::Ease::InOutQuad));
    // Relative and yoyo without end: with a height of 5, a container at y 100 drifts to 105 and
    // back until killed.
    seq.SetLoops(-1, kit::LoopType::Yoyo);
    *_floating = seq;
}

void InfiniteOfferCardBase::SetChainTarget(engine::Transform* target) {
    if (chainObject) {
        chainObject->SetTarget(target);
    }
}

void InfiniteOfferCardBase::ConfigureButton(const Product& product, PlaceCallback callback) {
    // Keeps a pointer and no copy, so the product must outlive the card's use of it. The click
    // handler takes its own copy of the place instead.
    ProductConfig = &product;
    if (!_button) {
        return;
    }
    const int32_t place = product.Place;
    // Clears earlier handlers, so configuring a card again doesn't make one press call back twice.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener([this, place, callback = std::move(callback)] {
        if (!_button || !_button->IsInteractable()) {
            return;
        }
        // Off before the delay begins, so a second press meanwhile ends at the test above.
        // SetState with Current turns it on again.
        _button->SetInteractable(false);
        if (_purchaseParticle) {
            _purchaseParticle->SetActive(true);
        }
        _pending->Kill();
        // Captures the callback and place by value and not the card, so the call itself touches no
        // member.
        kit::Sequence call = kit::Tweens::DelayedCall(CallbackDelay, [callback, place] {
            if (callback) {
                callback(place);
            }
        });
        call.SetLink(Lifetime());
        *_pending = call;
    });
}

void InfiniteOfferCardBase::OnDestroy() {
    // Both tweens are stopped and the token released before the base class tears down its part.
    _floating->Kill();
    _pending->Kill();
    _lifetime->reset();
    ShopCard::OnDestroy();
}

} // namespace Game::Meta::Shop
