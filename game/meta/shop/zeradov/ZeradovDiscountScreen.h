#pragma once

#include <string_view>

#include "game/meta/shop/zeradov/IZeradovDiscountScreen.h"
#include "game/meta/shop/zeradov/ZeradovOfferScreenBase.h"

namespace Game::Meta::Shop {

// The discount skipit popup: the plain one's behaviour in its own template.
class ZeradovDiscountScreen final : public ZeradovOfferScreenBase, public IZeradovDiscountScreen {
public:
    static constexpr std::string_view TemplateName = "ZeradovDiscountScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

} // namespace Game::Meta::Shop
