#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class DataManager;
}

namespace Game::Menus {

// The main menu's shop button: there from the player's first level while the
// configuration has the shop button on, and it opens the shop at the start
// of its row. Whether it shows is decided once, when the menu is made.
class ShopButtonController : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _shopButton;

    // ShopPopupActive of the purchase configuration, or its default before
    // the configuration has started.
    static bool ShopPopupActive();

    void OnShopButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override { _state->click.Dispose(); }

private:
    struct State {
        Core::UIManager* uiManager = nullptr;
        Data::DataManager* dataManager = nullptr;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
