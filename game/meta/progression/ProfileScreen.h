#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/CoreFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/events/leagues/types/ProfileAvatarElement.h"
#include "game/menus/types/IProfileScreen.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInjectable.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
namespace Game::Core {
class UIManager;
}
namespace Game::Core::UI {
class AdsButton;
}
namespace Game::Data {
class DataManager;
class IRankManager;
} // namespace Game::Data
namespace Game::Leagues {
class IPlayerProfileManager;
class IProfileAvatarProvider;
} // namespace Game::Leagues
namespace Game::Menus {
class ProfileAvatarView;
}

namespace Game::Meta {

class ProfileAvatarElementSelector;

// Where the player edits the profile: a grid of pictures or frames to pick,
// a preview, and the name. Every change goes through IPlayerProfileManager;
// the name only when the screen closes, and never a blank one. Cells are made
// as a category needs them and kept while the screen lives.
class ProfileScreen final : public Lumarth::UIFramework::UIScreen<>,
                            public Menus::IProfileScreen,
                            public kit::IInjectable {
public:
    static constexpr std::string_view TemplateName = "ProfileScreen";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    static ProfileScreen* Build(engine::RectTransform& root);

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    void Inject(kit::DiContainer& container) override;
    void Use(Leagues::IPlayerProfileManager* profiles, Data::IRankManager* ranks, Data::DataManager* dataManager);

    void SelectPictures();
    void SelectFrames();
    // A category is one of the catalogue's two lists, pictures or frames.
    using Category = std::vector<Leagues::ProfileAvatarElement>;
    void ShowCategory(const Category* list);
    void FillWith(const Category* list);
    void SelectElement(const std::optional<Leagues::ProfileAvatarElement>& element);
    void UseSelected();
    void UpdateItems();
    bool IsUnlocked(const Leagues::ProfileAvatarElement& element) const;
    void ShowState(engine::GameObject* state);
    void HandleNameChange(const std::string& text);
    void HandleRV(bool success);

    bool IsPictures() const { return _state->category != nullptr && _state->category == Pictures(); }
    const std::vector<ProfileAvatarElementSelector*>& Cells() const { return _state->cells; }
    const std::optional<Leagues::ProfileAvatarElement>& Selected() const { return _state->selected; }

    engine::Ref<engine::Button> closeButton;
    engine::Ref<Menus::ProfileAvatarView> preview;
    // Each one's end of editing is the name's change.
    std::vector<engine::Ref<engine::InputField>> nameInputFields;
    std::vector<engine::Ref<engine::GameObject>> nameNotAvailable;
    engine::Ref<engine::Text> rankLabel;
    engine::Ref<ProfileAvatarElementSelector> cellTemplate;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<Core::UI::AdsButton> rvButton;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::GameObject> contentDescription;
    engine::Ref<engine::GameObject> selectedState;
    engine::Ref<engine::Button> picturesButton;
    engine::Ref<engine::Button> framesButton;
    engine::Ref<engine::GameObject> defaultView;
    engine::Ref<engine::GameObject> fusedView;
    // Set on the template; without one, the project's (the shipped catalogue).
    std::shared_ptr<Leagues::IProfileAvatarProvider> catalogue;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    const Leagues::IProfileAvatarProvider* Catalogue() const;
    const Category* Pictures() const;
    const Category* Frames() const;
    void PreviewAvatar(const std::optional<Leagues::ProfileAvatarElement>& element);

    struct State {
        Leagues::IPlayerProfileManager* profiles = nullptr;
        Data::IRankManager* ranks = nullptr;
        Data::DataManager* dataManager = nullptr;
        Core::UIManager* uiManager = nullptr;
        Leagues::IProfileAvatarProvider* projectCatalogue = nullptr;
        std::vector<ProfileAvatarElementSelector*> cells;
        std::optional<Leagues::ProfileAvatarElement> selected;
        const Category* category = nullptr;
        std::string editedName;
        kit::CompositeDisposable connections;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Meta
