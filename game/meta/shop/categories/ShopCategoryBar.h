#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/meta/shop/types/ShopSectionType.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Game::Meta::Shop {

class ShopCategoryButton;
class ShopScreen;

// The own shop's row of category buttons: the button of the section in view
// is selected, and a tap on another one scrolls the shop there. The
// selection follows the scroll position only, so a tap changes it when the
// scroll reaches the section. Shown only while the purchase configuration
// switches the bar on; a bar without buttons hides itself.
class ShopCategoryBar : public engine::MonoBehaviour {
public:
    static constexpr float OpenedScale = 1.15f;
    static constexpr float OpenedX = 50.0f;
    static constexpr float OpenedY = 50.0f;
    // How far before a section's start the scroll already counts as there.
    static constexpr float SectionLead = 0.01f;
    static constexpr const char* EmptyBarLog = "The shop's category bar has no buttons and hides itself";

    std::vector<engine::Ref<ShopCategoryButton>> _buttons;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _container;

    // The bar of the shop's template, above the row, one button per section.
    static ShopCategoryBar* Build(engine::RectTransform& parent, engine::ScrollRect* scroll);

    // Two frames after the shop opened.
    void OnOpened(ShopScreen& screen);

    ShopSectionType CurrentSection() const { return _state->currentSection; }
    bool Initialized() const { return _state->initialized; }

    // The section in view at the horizontal scroll position p: that of the
    // last pair whose x is at most p + SectionLead, else the first pair's.
    // Fewer than two pairs keep `current`. Pairs are ascending by x.
    template <class T>
    static T SectionAt(const std::vector<std::pair<float, T>>& pairs, float p, T current) {
        if (pairs.size() < 2) {
            return current;
        }
        for (std::size_t i = 1; i < pairs.size(); ++i) {
            if (p + SectionLead < pairs[i].first) {
                return pairs[i - 1].second;
            }
            if (i + 1 == pairs.size()) {
                return pairs[i].second;
            }
        }
        return current;
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Initialize(ShopScreen& screen);
    void SetCurrentSection(ShopSectionType section);
    void OnButtonClicked(ShopSectionType section);

    struct State {
        std::vector<std::pair<float, ShopSectionType>> sectionPositions;
        bool initialized = false;
        ShopSectionType currentSection = ShopSectionType::None;
        engine::Ref<ShopScreen> shopScreen;
        bool emptyLogged = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
