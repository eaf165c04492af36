#pragma once

#include <functional>

#include "game/meta/shop/categories/ShopCategoryButtonBase.h"
#include "game/meta/shop/types/ShopSectionType.h"

namespace Game::Meta::Shop {

// A category button of the game's own shop, for one kind of section.
class ShopCategoryButton : public ShopCategoryButtonBase {
public:
    ShopSectionType _section = ShopSectionType::None;
    // Set by the bar when it opens; one listener, so setting it again replaces it.
    std::function<void(ShopSectionType)> OnClick;

    ShopSectionType SectionType() const { return _section; }

    void OnButtonClicked() override {
        if (OnClick) {
            OnClick(_section);
        }
    }
    void OnSectionChanged(ShopSectionType section) { SetSelected(section == _section); }
};

} // namespace Game::Meta::Shop
