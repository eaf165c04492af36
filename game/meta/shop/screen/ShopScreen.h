#pragma once

#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/meta/shop/screen/ShopScreenBase.h"

namespace Game::Core {
class UIManager;
}

namespace Game::Meta::Shop {

class ShopCategoryBar;
class ShopSection;

// The game's own shop: a row of sections, left to right in the order of
// _sections, opened at the section its properties name. The live-ops shop
// answers for the same interface while the live-ops switch is on.
class ShopScreen final : public ShopScreenBase, public IShopScreen {
public:
    static constexpr std::string_view TemplateName = "ShopScreen";

    std::vector<engine::Ref<ShopSection>> _sections;
    // May be absent; told when the opening's layout has settled.
    engine::Ref<ShopCategoryBar> _categoryBar;

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    bool TestActive() const override;

    using ShopScreenBase::ScrollToSection;
    void ScrollToSection(ShopSectionType sectionType) override;
    void AnimateToSection(ShopSectionType sectionType);
    engine::Vector2 GetNormalizedPositionOfSection(ShopSectionType sectionType) const;
    void OnCardClicked(ShopCard* card);

    // Whether the delayed layout of the latest opening has run.
    bool LayoutSettled() const { return _layoutSettled; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    kit::Task<> DelayedLayout();

    Core::UIManager* _uiManager = nullptr;
    bool _layoutSettled = false;
};

} // namespace Game::Meta::Shop
