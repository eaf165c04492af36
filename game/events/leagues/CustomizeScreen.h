#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/events/leagues/types/ICustomizeScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Game::Leagues {

class ICustomizeManager;
class SkinProvider;
class SkinSelector;

// The vehicle skin selection: one preview button per shipped skin, the
// apply button, and the group that says which league a locked skin comes
// with. Opening it selects the current skin; a preview pressed selects that
// one; apply hands the selection to the customize service.
class CustomizeScreen final : public Lumarth::UIFramework::UIScreen<>, public ICustomizeScreen, public kit::IInjectable {
public:
    static constexpr std::string_view TemplateName = "CustomizeScreen";
    // Shown on the locked group with the league's title.
    static constexpr const char* UnlocksAtLeagueText = "unlocks at {0} league";

    // Registers the template with the engine (over the shipped skin list)
    // and returns its registration for a layer of the UI settings.
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);

    Lumarth::UIFramework::ScreenType GetScreenType() const override {
        return Lumarth::UIFramework::ScreenType::NavChild;
    }
    void Inject(kit::DiContainer& container) override;

    // The template's parts: the selector copied once per skin, the apply
    // button, the locked group with the league's icon and title.
    engine::Ref<SkinSelector> selectorTemplate;
    engine::Ref<engine::Button> applyButton;
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::Image> lockedIcon;
    engine::Ref<engine::Text> lockedTitle;
    std::shared_ptr<SkinProvider> skins;

    const std::string& SelectedSkinID() const { return *_selectedSkinId; }
    // The selectors of the latest opening, in the skin list's order.
    std::vector<SkinSelector*> Selectors() const;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void Select(const std::string& skinId);
    void Refresh();
    void Apply();
    void RebuildSelectors();

    ICustomizeManager* _customizeManager = nullptr;
    engine::Transient<std::vector<engine::Ref<SkinSelector>>> _selectors;
    engine::Transient<std::string> _selectedSkinId;
    engine::Transient<kit::Disposable> _selectSubscription;
    int _applyListener = 0;
};

} // namespace Game::Leagues
