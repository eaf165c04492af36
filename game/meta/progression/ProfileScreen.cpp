/*
 * Builds and runs a popup in which the player tries on and applies avatar pictures and frames and
 * edits the display name. Opening loads the name from the record and shows the pictures; choosing
 * a category refills a pool of reused cells and clears the selection. Pressing a cell, or
 * finishing a rewarded video, leads to SelectElement, which updates the preview, the cell markers
 * and the action on offer. These steps share the current list, selection, cells and edited name
 * through _state. Without services the screen still opens, with rank 1, an empty name and non-free
 * elements locked.
 */
#include "game/meta/progression/ProfileScreen.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaConstants.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UITransition.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/leagues/LeaguesConfig.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/leagues/types/IPlayerProfileManager.h"
#include "game/events/leagues/types/IProfileAvatarProvider.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/ProfileAvatarView.h"
#include "game/meta/progression/ProfileAvatarElementSelector.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {
namespace {

using Leagues::ElementAccessType;
using Leagues::ProfileAvatarElement;

// Empty text counts as blank, since all_of holds on an empty range. The unsigned char matters:
// isspace is undefined for negative values, which bytes above 127 become where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Until the remote configuration has finished loading, the answer is the default of a freshly made
// LeaguesConfig, so the screen can open early with a definite state.
bool LeaguesFused() {
    using Pellan::PellanKeltaIntegration::Load::LeaguesConfig;
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return LeaguesConfig().IsFused;
    }
    return config->Get<LeaguesConfig>().IsFused;
}

void SetActive(engine::GameObject* object, bool value) {
    if (object) {
        object->SetActive(value);
    }
}

engine::GameObject* Group(const char* name, engine::Transform* parent) {
    return engine::UiFactory::CreateRect(name, parent)->gameObject();
}

// Centre-based, on the 1080 x 1920 reference screen: every button has its own
// spot, so none covers another.
template <class T> T* Place(T* element, float x, float y, float width, float height) {
    auto* rect = static_cast<engine::RectTransform*>(element->transform());
    rect->SetSizeDelta(engine::Vector2(width, height));
    rect->SetAnchoredPosition(engine::Vector2(x, y));
    return element;
}

} // namespace

ProfileScreen* ProfileScreen::Build(engine::RectTransform& root) {
    const bool wasActive = root.gameObject()->activeSelf();
    // Inactive during assembly, because the components are added before their references are set;
    // the former state returns at the end.
    root.gameObject()->SetActive(false);
    engine::RectTransform* avatar =
        Place(engine::UiFactory::CreateRect("_preview", &root), 0.0f, 600.0f, 300.0f, 300.0f);
    engine::UiFactory::CreateImage(Menus::ProfileAvatarView::PictureChildName, avatar);
    engine::UiFactory::CreateImage(Menus::ProfileAvatarView::FrameChildName, avatar);
    auto* previewView = avatar->gameObject()->AddComponent<Menus::ProfileAvatarView>();
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView("_scrollView", &root, true);
    Place(scroll, 0.0f, -300.0f, 1000.0f, 800.0f);
    auto* grid = scroll->content.Get()->gameObject()->AddComponent<engine::GridLayoutGroup>();
    // Four cells and three gaps take 4 * 220 + 3 * 20 = 940 of the scroll view's 1000 units; a
    // fifth cell would need 1180.
    grid->SetCellSize(engine::Vector2(220.0f, 220.0f));
    grid->SetSpacing(engine::Vector2(20.0f, 20.0f));
    // The template sits inside the scroll content because FillWith places each copy under the
    // template's own parent, and so inside the grid.
    engine::Button* cellButton = engine::UiFactory::CreateButton("_cellTemplate", scroll->content.Get());
    auto* cell = cellButton->gameObject()->AddComponent<ProfileAvatarElementSelector>();
    cell->button = cellButton;
    cell->displayImage = engine::UiFactory::CreateImage("_display", cellButton->transform());
    cell->usingMarker = Group("_using", cellButton->transform());
    cell->previewMarker = Group("_preview", cellButton->transform());
    cell->rvIndicator = Group("_rvIndicator", cellButton->transform());
    // Shares the row at y = -820 with the select button: 480 wide around x = 260 it covers 20 to
    // 500, while the select button covers -500 to -20.
    engine::Button* rv = Place(engine::UiFactory::CreateButton("_rvButton", &root), 260.0f, -820.0f, 480.0f, 120.0f);
    auto* ads = rv->gameObject()->AddComponent<Core::UI::AdsButton>();
    ads->button = rv;
    ads->SetRewardType(Core::UI::AdsButton::EAdsPlacementType::None);

    auto* screen = root.gameObject()->AddComponent<ProfileScreen>();
    screen->closeButton = Place(engine::UiFactory::CreateButton("_closeButton", &root), 440.0f, 860.0f, 120.0f, 120.0f);
    screen->preview = previewView;
    // No placeholder text: an emptied name shows the not-available objects instead.
    screen->nameInputFields = {
        Place(engine::UiFactory::CreateInputField("_nameInputField", &root, ""), 0.0f, 390.0f, 600.0f, 100.0f)};
    screen->nameNotAvailable = {Group("_nameNotAvailable", &root)};
    screen->rankLabel = Place(engine::UiFactory::CreateText("_rankLabel", &root, ""), 0.0f, 290.0f, 600.0f, 80.0f);
    screen->cellTemplate = cell;
    screen->scrollView = scroll;
    screen->rvButton = ads;
    screen->selectButton =
        Place(engine::UiFactory::CreateButton("_selectButton", &root), -260.0f, -820.0f, 480.0f, 120.0f);
    screen->contentDescription = Group("_contentDescription", &root);
    screen->selectedState = Group("_selectedState", &root);
    screen->picturesButton =
        Place(engine::UiFactory::CreateButton("_picturesButton", &root), -250.0f, 160.0f, 400.0f, 120.0f);
    screen->framesButton =
        Place(engine::UiFactory::CreateButton("_framesButton", &root), 250.0f, 160.0f, 400.0f, 120.0f);
    screen->defaultView = Group("_defaultView", &root);
    screen->fusedView = Group("_fusedView", &root);
    root.gameObject()->SetActive(wasActive);
    return screen;
}

Lumarth::UIFramework::ScreenInfo ProfileScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The registered builder receives a bare object and adds the RectTransform that Build expects.
    // Registering comes first, as the lookup below goes by the same name.
    engine.Prefabs().Register(
        name, [](engine::GameObject& root) { static_cast<void>(Build(*root.AddComponent<engine::RectTransform>())); });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

void ProfileScreen::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<Leagues::IPlayerProfileManager>(), container.TryResolve<Data::IRankManager>(),
        container.TryResolve<Data::DataManager>());
    _state->uiManager = container.TryResolve<Core::UIManager>();
    _state->projectCatalogue = container.TryResolve<Leagues::IProfileAvatarProvider>();
}

void ProfileScreen::Use(Leagues::IPlayerProfileManager* profiles, Data::IRankManager* ranks,
                        Data::DataManager* dataManager) {
    _state->profiles = profiles;
    _state->ranks = ranks;
    _state->dataManager = dataManager;
}

const Leagues::IProfileAvatarProvider* ProfileScreen::Catalogue() const {
    return catalogue ? catalogue.get() : _state->projectCatalogue;
}

const ProfileScreen::Category* ProfileScreen::Pictures() const {
    const Leagues::IProfileAvatarProvider* source = Catalogue();
    // The address of the list also identifies the category, as IsPictures and ShowCategory compare
    // pointers. The provider must therefore return the same vector on each call.
    return source ? &source->PictureElements() : nullptr;
}

const ProfileScreen::Category* ProfileScreen::Frames() const {
    const Leagues::IProfileAvatarProvider* source = Catalogue();
    return source ? &source->FrameElements() : nullptr;
}

void ProfileScreen::OnCreated() {
    if (!catalogue && !_state->projectCatalogue) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, _state->projectCatalogue);
    }
    // The preview draws from the same catalogue the grid lists.
    if (Menus::ProfileAvatarView* view = preview.Get()) {
        view->UseAvatarProvider(catalogue ? catalogue.get() : _state->projectCatalogue);
    }
    if (ProfileAvatarElementSelector* cell = cellTemplate.Get()) {
        cell->gameObject()->SetActive(false);
    }
    kit::CompositeDisposable& connections = _state->connections;
    if (engine::Button* button = picturesButton.Get()) {
        connections.Add(button->onClick.Subscribe([this] { SelectPictures(); }));
    }
    if (engine::Button* button = framesButton.Get()) {
        connections.Add(button->onClick.Subscribe([this] { SelectFrames(); }));
    }
    if (engine::Button* button = closeButton.Get()) {
        connections.Add(button->onClick.Subscribe([this] {
            if (_state->uiManager) {
                _state->uiManager->TryClose<Menus::IProfileScreen>();
            }
        }));
    }
    if (engine::Button* button = selectButton.Get()) {
        connections.Add(button->onClick.Subscribe([this] { UseSelected(); }));
    }
    for (const engine::Ref<engine::InputField>& field : nameInputFields) {
        if (engine::InputField* input = field.Get()) {
            connections.Add(input->onEndEdit.Subscribe([this](const std::string& text) { HandleNameChange(text); }));
        }
    }
    if (Core::UI::AdsButton* ads = rvButton.Get()) {
        // The button outlives a cleared connection list: the flag stops it.
        auto alive = std::make_shared<bool>(true);
        // The flag is shared by this handler and the disposable below, so it can be read even
        // after the screen is gone; this is touched only while the flag is true.
        ads->AddRvRewarded([this, alive](bool success) {
            if (*alive) {
                HandleRV(success);
            }
        });
        connections.Add(kit::Disposable([alive] { *alive = false; }));
    }
}

void ProfileScreen::OnOpening() {
    const bool fused = LeaguesFused();
    SetActive(fusedView.Get(), fused);
    SetActive(defaultView.Get(), !fused);
    if (engine::Text* label = rankLabel.Get()) {
        const Data::ProgressData* progress =
            _state->dataManager ? _state->dataManager->Find<Data::ProgressData>() : nullptr;
        const int32_t rank = _state->ranks && progress ? _state->ranks->GetRankForXp(progress->Xp) : 1;
        label->SetText(Core::LocaHelper::GetText(Core::LocaConstants::SharedContentRankLevel(), rank));
    }
    // Forgetting the category makes SelectPictures count as a change, so opening with a catalogue
    // starts at the top of the grid, even if pictures were shown last.
    _state->category = nullptr;
    const std::shared_ptr<Leagues::UserProfileData> profile =
        _state->profiles ? _state->profiles->GetPlayerProfile() : nullptr;
    // Read from the record anew, which discards a blank name left from an earlier opening. Without
    // a record it stays empty, and OnClosing then saves nothing unless a name is typed.
    _state->editedName = profile ? profile->DisplayName() : std::string();
    for (const engine::Ref<engine::InputField>& field : nameInputFields) {
        if (engine::InputField* input = field.Get()) {
            input->SetTextWithoutNotify(_state->editedName);
        }
    }
    for (const engine::Ref<engine::GameObject>& object : nameNotAvailable) {
        SetActive(object.Get(), false);
    }
    SelectPictures();
}

void ProfileScreen::OnClosing() {
    // A blank name is dropped here and the stored one stays. A name that was not edited is passed
    // on as well, since editedName starts as the stored name.
    if (!IsBlank(_state->editedName) && _state->profiles) {
        _state->profiles->ChangePlayerDisplayName(_state->editedName);
    }
}

void ProfileScreen::OnDestroyed() {
    _state->connections.Dispose();
    // The cells' handlers also capture this but are not in the connection list, so they are
    // cleared one by one.
    for (ProfileAvatarElementSelector* cell : _state->cells) {
        cell->OnSelect().Clear();
    }
}

void ProfileScreen::SelectPictures() {
    ShowCategory(Pictures());
}
void ProfileScreen::SelectFrames() {
    ShowCategory(Frames());
}

void ProfileScreen::ShowCategory(const Category* list) {
    // Compared before the category is overwritten. UseSelected shows the same list again and so
    // keeps the scroll position, while a switch between pictures and frames moves it.
    const bool same = list == _state->category;
    _state->category = list;
    FillWith(list);
    SelectElement(std::nullopt);
    if (!same) {
        if (engine::ScrollRect* scroll = scrollView.Get()) {
            scroll->SetNormalizedPosition(engine::Vector2(1.0f, 1.0f));
        }
    }
}

void ProfileScreen::FillWith(const Category* list) {
    ProfileAvatarElementSelector* original = cellTemplate.Get();
    const size_t size = list ? list->size() : 0;
    // Runs over whichever is longer, the list or the pool. Going from five pictures to two frames
    // shows cells 0 and 1 and hides 2 to 4; going back creates nothing, as the five cells are
    // still there.
    const size_t count = std::max(size, _state->cells.size());
    for (size_t i = 0; i < count; ++i) {
        if (i == _state->cells.size()) {
            if (!original) {
                // By now all existing cells have been handled, so without a template the remaining
                // elements are left out.
                return;
            }
            auto* cell = engine::Object::Instantiate(original, original->transform()->parent());
            // Each cell keeps its own name, so a path finds it.
            cell->gameObject()->SetName("_cell" + std::to_string(_state->cells.size()));
            cell->OnSelect() += [this](const ProfileAvatarElement& element) { SelectElement(element); };
            _state->cells.push_back(cell);
        }
        ProfileAvatarElementSelector* cell = _state->cells[i];
        if (i < size) {
            const ProfileAvatarElement& element = (*list)[i];
            cell->Show(element, IsUnlocked(element));
        } else {
            cell->Hide();
        }
    }
}

bool ProfileScreen::IsUnlocked(const ProfileAvatarElement& element) const {
    // Without a profile manager, only free elements count as unlocked. A Hidden element can be
    // unlocked too, and then shows like the rest.
    return element.AccessType == ElementAccessType::Free ||
           (_state->profiles && _state->profiles->IsElementUnlocked(element.ID));
}

void ProfileScreen::UpdateItems() {
    FillWith(_state->category);
}

void ProfileScreen::SelectElement(const std::optional<ProfileAvatarElement>& element) {
    _state->selected = element;
    PreviewAvatar(element);
    const std::shared_ptr<Leagues::UserProfileData> profile =
        _state->profiles ? _state->profiles->GetPlayerProfile() : nullptr;
    const ProfileAvatarElement* inUse = nullptr;
    const Leagues::IProfileAvatarProvider* source = Catalogue();
    if (profile && source && _state->category) {
        // The stored id goes through the catalogue, so an id it answers with another element, such
        // as the first of the list, marks that element as in use.
        inUse = IsPictures() ? source->GetPicture(profile->PictureId()) : source->GetFrame(profile->FrameId());
    }
    for (ProfileAvatarElementSelector* cell : _state->cells) {
        const auto& data = cell->Data();
        cell->SetPreview(data && element && data->ID == element->ID);
        cell->SetUsing(data && inUse && data->ID == inUse->ID);
    }
    // The order decides the action. In-use comes first, then unlocked, so an RV element already
    // earned offers the select button and not the video. A locked Hidden element matches no branch
    // and leaves the former action showing.
    if (!element || (inUse && element->ID == inUse->ID)) {
        ShowState(selectedState.Get());
    } else if (IsUnlocked(*element)) {
        ShowState(selectButton.Get() ? selectButton.Get()->gameObject() : nullptr);
    } else if (element->AccessType == ElementAccessType::Content) {
        ShowState(contentDescription.Get());
    } else if (element->AccessType == ElementAccessType::RV) {
        ShowState(rvButton.Get() ? rvButton.Get()->gameObject() : nullptr);
    }
}

void ProfileScreen::PreviewAvatar(const std::optional<ProfileAvatarElement>& element) {
    Menus::ProfileAvatarView* view = preview.Get();
    if (!view) {
        return;
    }
    if (!element) {
        const std::shared_ptr<Leagues::UserProfileData> profile =
            _state->profiles ? _state->profiles->GetPlayerProfile() : nullptr;
        // With nothing selected, the preview returns to the whole stored record; the branches
        // below hand over a picture or a frame alone.
        view->Show(profile.get());
    } else if (IsPictures()) {
        view->ShowPicture(&*element);
    } else {
        view->ShowFrame(&*element);
    }
}

void ProfileScreen::ShowState(engine::GameObject* state) {
    engine::GameObject* select = selectButton.Get() ? selectButton.Get()->gameObject() : nullptr;
    engine::GameObject* video = rvButton.Get() ? rvButton.Get()->gameObject() : nullptr;
    // At most one of the four stays on. Passing null switches all of them off, because SetActive
    // skips objects that are not set.
    for (engine::GameObject* object : {selectedState.Get(), select, contentDescription.Get(), video}) {
        SetActive(object, object == state);
    }
}

void ProfileScreen::UseSelected() {
    if (!_state->selected || !_state->profiles) {
        return;
    }
    if (IsPictures()) {
        _state->profiles->ChangePlayerAvatarPicture(_state->selected->ID);
    } else {
        _state->profiles->ChangePlayerAvatarFrame(_state->selected->ID);
    }
    // Showing the same list again clears the selection, so the preview and the in-use marker come
    // from the changed record and the action returns to the selected state.
    ShowCategory(_state->category);
}

void ProfileScreen::HandleRV(bool success) {
    // A failed or cancelled video changes nothing.
    if (!success || !_state->selected || !_state->profiles) {
        return;
    }
    const ProfileAvatarElement element = *_state->selected;
    // Unlocking has to come before the refresh, because FillWith and SelectElement both ask
    // IsUnlocked. The element is not applied yet: the player still presses select.
    _state->profiles->UnlockElement(element.ID);
    UpdateItems();
    SelectElement(element);
}

void ProfileScreen::HandleNameChange(const std::string& text) {
    // Only remembered here; a blank text overwrites the earlier edit too, so OnClosing then keeps
    // the stored name instead of an older draft.
    _state->editedName = text;
    const bool blank = IsBlank(text);
    for (const engine::Ref<engine::GameObject>& object : nameNotAvailable) {
        SetActive(object.Get(), blank);
    }
}

} // namespace Game::Meta
