/*
 * Declares the concrete popup: template name and registration live here, while its behaviour comes
 * from the base and IZeradovOfferScreen is the interface it offers.
 */
#pragma once

#include <string_view>

#include "game/meta/shop/zeradov/IZeradovOfferScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreenBase.h"

namespace Game::Meta::Shop {

// The plain skipit popup.
class ZeradovOfferScreen final : public ZeradovOfferScreenBase, public IZeradovOfferScreen {
public:
    static constexpr std::string_view TemplateName = "ZeradovOfferScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

} // namespace Game::Meta::Shop
