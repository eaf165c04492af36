#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/signals/SignalsFwd.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace Game::Meta::Shop {

class PageViewBase;
class ShopCategoryButtonLiveOps;
class ShopScreenBase;
class ShopWindow;

// The live-ops shop's category bar, rebuilt from the window's sections each
// time they are rebuilt: a button per section that shows its navigation
// (the offers section only while it has offers), the sections that hide
// theirs grouped under the button before them. The selection follows the
// scroll position, as in the own shop's bar. A bar with no section to
// navigate to hides itself until a rebuild gives it one.
class ShopCategoryBarLiveOps : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ButtonTemplateName = "ShopCategoryButtonLiveOps";
    static constexpr const char* EmptyBarLog =
        "The live-ops shop's category bar has no section to navigate to and hides itself";

    engine::Ref<engine::GameObject> _buttonTemplate;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _container;

    // A bar for a live-ops shop's template, over the shop's scroll view; its
    // button template is registered on first use.
    static ShopCategoryBarLiveOps* Build(engine::Engine& engine, engine::RectTransform& parent,
                                         engine::ScrollRect* scroll);

    // Each time the window reports its sections rebuilt. The screen's
    // section positions are those of the base's row formula.
    void OnOpened(ShopScreenBase& screen, ShopWindow& window, kit::SignalBus* bus);
    void Refresh();

    const std::vector<engine::Ref<ShopCategoryButtonLiveOps>>& Buttons() const { return _state->buttons; }
    PageViewBase* CurrentSection() const;
    bool Initialized() const { return _state->initialized; }

protected:
    void Update() override;

private:
    void Initialize(ShopScreenBase& screen, ShopWindow& window);
    void CleanUpButtons();
    void CreateCategoryButtons();
    void SetCurrentSection(int button);
    void OnButtonClicked(PageViewBase* page);
    float PositionOf(PageViewBase* page) const;

    struct State {
        // By the index of the page's button: a page the window has since
        // destroyed is never named by a stale pointer.
        std::vector<std::pair<float, int>> sectionPositions;
        std::vector<engine::Ref<ShopCategoryButtonLiveOps>> buttons;
        bool initialized = false;
        int currentSection = -1;
        ShopScreenBase* shopScreen = nullptr;
        engine::Ref<ShopWindow> shopWindow;
        kit::SignalBus* bus = nullptr;
        bool emptyLogged = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta::Shop
