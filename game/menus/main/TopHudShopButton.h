#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/types/ShopSectionType.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
}
namespace Game::Core {
class UIManager;
}

namespace Game::Menus {

// A button of the meta screens that leads to a section of the shop: it opens
// the shop there, or scrolls an open shop to it. Absent before the player's
// first level and while the configuration switches the shop button off; while
// the shop is open it shows only when told to.
class TopHudShopButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _button;
    Meta::Shop::ShopSectionType _shopSectionType = Meta::Shop::ShopSectionType::Currency;
    bool _showInShop = false;

    void OnTap();

protected:
    void Awake() override;
    void OnDestroy() override { _state->subscriptions.Clear(); }

private:
    struct State {
        Core::UIManager* ui = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
