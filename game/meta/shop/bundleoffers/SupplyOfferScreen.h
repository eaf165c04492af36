#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/meta/shop/bundleoffers/BundleOfferScreen.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/core/Disposable.h"

namespace engine {
class Engine;
class Text;
} // namespace engine
namespace Game::Menus {
class ButtonMaskedFlasher;
class CountdownView;
} // namespace Game::Menus

namespace Game::Meta::Shop {

class HorizontalRewardListView;

// The supply bundle's popup: its rewards in a row, its store price, the time
// left on the device's clock and a buy button with a light sweep.
class SupplyOfferScreen final : public BundleOfferScreen<BundleOfferScreenProperties>, public ISupplyOfferScreen {
public:
    static constexpr std::string_view TemplateName = "SupplyOfferScreen";

    engine::Ref<HorizontalRewardListView> _list;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _priceText;
    engine::Ref<Menus::CountdownView> _countdownView;
    engine::Ref<Menus::ButtonMaskedFlasher> _flasher;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

protected:
    void OnCreated() override;
    void Initialize(ProductPtr product) override;

private:
    engine::Transient<kit::Disposable> _buy;
    Online::DeviceTimeProvider _deviceClock;
};

} // namespace Game::Meta::Shop
