/*
 * Builds the skin selection screen's template and runs the screen made from it. Opening selects
 * the service's current skin, rebuilds one selector per skin from the template's hidden selector,
 * then subscribes to the skin signal. A signal goes through Select, which stores the id and calls
 * Refresh to choose between the apply button and the locked group; Apply later hands the stored id
 * to the service. The subscription lasts from opening to closing, the apply listener from creation
 * to destruction.
 */
#include "game/events/leagues/CustomizeScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ui/UITransition.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/MetaSignals.h"
#include "game/events/leagues/CustomizeManager.h"
#include "game/events/leagues/LeagueAsset.h"
#include "game/events/leagues/SkinProvider.h"
#include "game/events/leagues/SkinSelector.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/signals/SignalBus.h"

namespace Game::Leagues {

Lumarth::UIFramework::ScreenInfo CustomizeScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The list is loaded once, at registration, and captured by the builder, so the screens it
    // builds share one SkinProvider.
    std::shared_ptr<SkinProvider> shipped = SkinProvider::LoadShipped();
    engine.Prefabs().Register(name, [shipped](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<CustomizeScreen>();
        screen->skins = shipped;
        engine::RectTransform* list = engine::UiFactory::CreateRect("Skins", root.transform());
        engine::Button* selectorButton = engine::UiFactory::CreateButton("SkinSelector", list);
        auto* selector = selectorButton->gameObject()->AddComponent<SkinSelector>();
        selector->Set(selectorButton, engine::UiFactory::CreateImage("Preview", selectorButton->transform()));
        screen->selectorTemplate = selector;
        screen->applyButton = engine::UiFactory::CreateButton("ApplyButton", root.transform(), "Apply");
        engine::RectTransform* locked = engine::UiFactory::CreateRect("LockedByLeague", root.transform());
        screen->lockedGroup = locked->gameObject();
        screen->lockedIcon = engine::UiFactory::CreateImage("LeagueIcon", locked);
        screen->lockedTitle = engine::UiFactory::CreateText("LeagueTitle", locked, "");
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

void CustomizeScreen::Inject(kit::DiContainer& container) {
    _customizeManager = container.TryResolve<ICustomizeManager>();
}

// References whose selector is gone are skipped, so the result never holds null but can be shorter
// than the skin list.
std::vector<SkinSelector*> CustomizeScreen::Selectors() const {
    std::vector<SkinSelector*> selectors;
    for (const engine::Ref<SkinSelector>& selector : *_selectors) {
        if (SkinSelector* live = selector.Get()) {
            selectors.push_back(live);
        }
    }
    return selectors;
}

void CustomizeScreen::OnCreated() {
    if (engine::Button* apply = applyButton.Get()) {
        // The listener's id is kept so that OnDestroyed can remove exactly this one; the lambda
        // captures this and must not outlive the screen.
        _applyListener = apply->onClick.AddListener([this] { Apply(); });
    }
}

void CustomizeScreen::OnOpening() {
    // Without a service the default id is used, the same fallback Refresh takes for the current
    // skin, so both agree as long as the list has that skin.
    Select(_customizeManager ? _customizeManager->GetCurrentSkinID() : std::string(CustomizeManager::DefaultSkinId));
    RebuildSelectors();
    // The preview buttons ask on the bus of the scene the screen is shown in.
    _selectSubscription->Dispose();
    // The container is looked up at each opening, because the latest scene can differ from one
    // opening to the next. Without a container, a bus or the declared signal, the screen still
    // opens but has no subscription.
    kit::DiContainer* container = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest);
    kit::SignalBus* bus = container ? container->TryResolve<kit::SignalBus>() : nullptr;
    if (bus && bus->IsSignalDeclared<Core::MetaSignals::SelectSkinSkignal>()) {
        *_selectSubscription = bus->Subscribe<Core::MetaSignals::SelectSkinSkignal>(
            [this](const Core::MetaSignals::SelectSkinSkignal& signal) { Select(signal.SkinID); });
    }
}

void CustomizeScreen::OnClosed() { _selectSubscription->Dispose(); }

void CustomizeScreen::OnDestroyed() {
    _selectSubscription->Dispose();
    // Zero is the field's initial value and means that no listener was added.
    if (engine::Button* apply = applyButton.Get(); apply && _applyListener != 0) {
        apply->onClick.RemoveListener(_applyListener);
    }
}

// What is stored is the id of the skin the list answers with: "gone", asked of a list starting
// with "default", stores "default". Without a list the id is kept as given.
void CustomizeScreen::Select(const std::string& skinId) {
    // An id no skin carries selects the first skin.
    const SkinData* skin = skins ? skins->GetSkin(skinId) : nullptr;
    *_selectedSkinId = skin ? skin->SkinID : skinId;
    Refresh();
}

void CustomizeScreen::RebuildSelectors() {
    for (const engine::Ref<SkinSelector>& old : *_selectors) {
        if (SkinSelector* selector = old.Get()) {
            // The copies are destroyed before the list is cleared, since the list holds the
            // references needed to reach them.
            engine::Object::Destroy(selector->gameObject());
        }
    }
    _selectors->clear();
    SkinSelector* original = selectorTemplate.Get();
    if (!original) {
        return;
    }
    original->gameObject()->SetActive(false);
    if (!skins) {
        return;
    }
    for (const SkinData& skin : skins->Skins) {
        engine::GameObject* copy =
            engine::Object::Instantiate(original->gameObject(), original->transform()->parent());
        // The original was just hidden, so the copy is switched on explicitly.
        copy->SetActive(true);
        auto* selector = copy->GetComponent<SkinSelector>();
        selector->Bind(skin);
        _selectors->push_back(selector);
    }
}

// The cases are checked in order: the current skin hides both apply and the locked group, a
// league's skin shows only the group, and any other skin shows only apply.
void CustomizeScreen::Refresh() {
    engine::Button* apply = applyButton.Get();
    engine::GameObject* locked = lockedGroup.Get();
    const std::string current =
        _customizeManager ? _customizeManager->GetCurrentSkinID() : std::string(CustomizeManager::DefaultSkinId);
    // The lock is asked only for a skin other than the current one, so a skin in use is never
    // shown as locked.
    const LeagueAsset* league =
        *_selectedSkinId == current || !_customizeManager ? nullptr : _customizeManager->GetLockedByLeague(*_selectedSkinId);
    if (*_selectedSkinId == current) {
        if (apply) {
            apply->gameObject()->SetActive(false);
        }
        if (locked) {
            locked->SetActive(false);
        }
        return;
    }
    if (league) {
        if (locked) {
            locked->SetActive(true);
        }
        if (engine::Image* icon = lockedIcon.Get()) {
            icon->SetSprite(engine::Object::Create<engine::Sprite>(league->leagueIcon));
        }
        if (engine::Text* title = lockedTitle.Get()) {
            // The title takes the place of {0}: "Silver" gives "unlocks at Silver league".
            title->SetText(kit::StringFormat::Format(UnlocksAtLeagueText, league->LeagueTitle()));
        }
        if (apply) {
            apply->gameObject()->SetActive(false);
        }
        return;
    }
    if (locked) {
        locked->SetActive(false);
    }
    if (apply) {
        apply->gameObject()->SetActive(true);
    }
}

void CustomizeScreen::Apply() {
    if (_customizeManager) {
        _customizeManager->SetSkin(*_selectedSkinId);
    }
}

} // namespace Game::Leagues
