#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
namespace Game::Core::UI {
class AdsButton;
}

namespace Game::Menus {

// The win screen's multiply button: its rewarded-video button and the badge
// that says a loot box comes with the offer.
class MultiplyRewardButtonView : public engine::MonoBehaviour {
public:
    engine::Ref<Core::UI::AdsButton> _adsButton;
    engine::Ref<engine::GameObject> _lootboxIndicator;

    Core::UI::AdsButton* AdsButton() const { return _adsButton.Get(); }
    void EnableLootboxIndicator(bool enabled);
};

} // namespace Game::Menus
