/*
 * Builds the settings screen and connects its controls to the player's settings, the device and
 * the publisher's services. RegisterTemplate lays out the prefab and fills the screen's
 * references; OnCreated then reads the stored values into the toggles and subscribes to the
 * controls. A switch handler applies the change, where there is something to apply, and marks the
 * settings dirty. The subscriptions are gathered in _state and dropped in OnDestroyed. Restoring
 * purchases and copying the build info report back to the player through a toast.
 */
#include "game/menus/main/SettingsScreen.h"

#include <memory>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/IPublisherStore.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/AudioListener.h"
#include "engine/device/Browser.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/ILoadingPopup.h"
#include "game/core/ui/IToastPopup.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/ui/UIAndVisualsConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/SettingsData.h"
#include "game/menus/common/SettingsToggleButton.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/main/QualitySettingsView.h"
#include "game/menus/main/SensitivitySettingView.h"
#include "game/menus/main/SettingsLoginView.h"
#include "game/online/crosspromo/CrossPromo.h"
#include "game/online/purchase/PKPurchaseManager.h"
#include "kit/core/Log.h"

namespace Game::Menus {

using Pellan::PellanKeltaIntegration::Load::UIAndVisualsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;
using Pellan::Utils::PellanKeltaIntegration::CrossPromo;

namespace {

// Counts as off until the configuration has loaded. OnCreated asks only once, so a screen created
// before that hides the switch and does not bring it back by itself.
bool UsePostProcessing() {
    ConfigManager* config = ConfigManager::Instance();
    return config && config->InitFinished() && config->Get<UIAndVisualsConfiguration>().UsePostProcessing;
}

// Used for the log only. With no default case a compiler can warn about a result that has no name
// here, and the return after the switch covers values outside the enum.
const char* RestoreResultName(backends::RestorePurchasesResult result) {
    switch (result) {
    case backends::RestorePurchasesResult::FailNotIphone:
        return "FailNotIphone";
    case backends::RestorePurchasesResult::FailStoreNotInitialized:
        return "FailStoreNotInitialized";
    case backends::RestorePurchasesResult::FailAppleStoreExtNotFound:
        return "FailAppleStoreExtNotFound";
    case backends::RestorePurchasesResult::FailRestorationProcess:
        return "FailRestorationProcess";
    case backends::RestorePurchasesResult::SuccessRestorationProcess:
        return "SuccessRestorationProcess";
    case backends::RestorePurchasesResult::IAPModuleNotInstalled:
        return "IAPModuleNotInstalled";
    }
    return "unknown";
}

} // namespace

// For version 1.2, cohorts A and B and user u7 this gives "1.2 - A + B // u7". Without the
// publisher SDK the cohorts and the user stay empty, but both separators remain.
std::string SettingsScreen::GetBuildInfo() {
    std::string cohorts;
    std::string userId;
    backends::IPublisherSdk* sdk = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, sdk)) {
        for (const std::string& cohort : sdk->GetPlayerCohorts()) {
            // The separator goes before every cohort but the first, so none is left hanging at the
            // end.
            cohorts += (cohorts.empty() ? "" : " + ") + cohort;
        }
        userId = sdk->GetUserId();
    }
    return engine::Application::version() + " - " + cohorts + " // " + userId;
}

void SettingsScreen::OnCreated() {
    State& state = *_state;
    state.ui = FindMenuService<Core::UIManager>();
    if (Data::DataManager* data = FindMenuService<Data::DataManager>()) {
        state.settings = data->Find<Data::SettingsData>();
    }
    if (!state.settings) {
        kit::Log::Error("SettingsScreen found no player settings: its switches hold for this run only");
    }
    if (engine::Button* close = closeButton.Get()) {
        state.subscriptions.Add(close->onClick.Subscribe([this] { UI_Close(); }));
    }
    if (engine::Button* privacy = dataSettingsButton.Get()) {
        state.subscriptions.Add(privacy->onClick.Subscribe([this] { OpenPrivacySettings(); }));
    }
    if (engine::Button* discord = discordButton.Get()) {
        state.subscriptions.Add(discord->onClick.Subscribe([this] { engine::Browser::OpenURL(discordUrl); }));
    }
    if (engine::Button* restore = restorePurchaseButton.Get()) {
        state.subscriptions.Add(restore->onClick.Subscribe([this] { TryRestoringPurchase(); }));
    }
    // The handlers below take a copy of this pointer, null included, so each checks it before
    // storing anything.
    Data::SettingsData* settings = state.settings;
    if (SettingsToggleButton* sound = soundToggleButton.Get()) {
        // With no stored settings the switch starts from what the device is doing now: any volume
        // above zero counts as on. Initialize comes before Subscribe, so the handler cannot be
        // called with a value the toggle held earlier and store it.
        sound->Initialize(settings ? settings->SoundsEnabled : engine::AudioListener::volume() > 0.0f);
        state.subscriptions.Add(sound->IsEnabled().Subscribe([settings](bool on) {
            // Applied whether or not there are settings; without them the choice is simply not
            // saved.
            engine::AudioListener::SetVolume(on ? 1.0f : 0.0f);
            if (settings) {
                settings->SoundsEnabled = on;
                settings->SetDirty();
            }
        }));
    }
    if (SettingsToggleButton* haptics = hapticsButton.Get()) {
        haptics->Initialize(settings ? settings->HapticsEnabled : engine::Haptics::HapticsActive());
        state.subscriptions.Add(haptics->IsEnabled().Subscribe([settings](bool on) {
            if (settings) {
                settings->HapticsEnabled = on;
                settings->SetDirty();
            }
            engine::Haptics::SetHapticsActive(on);
        }));
    }
    if (SettingsToggleButton* post = postProcessing.Get()) {
        const bool shown = UsePostProcessing();
        // A hidden switch is neither initialized nor subscribed to, so the stored value stays
        // untouched.
        post->gameObject()->SetActive(shown);
        if (shown) {
            // There is no device state to fall back on here: without settings the switch starts
            // off.
            post->Initialize(settings && settings->PostprocessingEnabled);
            state.subscriptions.Add(post->IsEnabled().Subscribe([settings](bool on) {
                // Unlike sound and haptics, this handler only stores the choice and applies
                // nothing itself.
                if (settings) {
                    settings->PostprocessingEnabled = on;
                    settings->SetDirty();
                }
            }));
        }
    }
    if (engine::Text* info = _infoText.Get()) {
        info->SetText(GetBuildInfo());
    }
    if (engine::Button* copy = _infoCopyButton.Get()) {
        // Has to come before the Subscribe, or it would remove the copy handler as well.
        copy->onClick.RemoveAllListeners();
        state.subscriptions.Add(copy->onClick.Subscribe([this] { CopyBuildInfo(); }));
    }
}

void SettingsScreen::OnDestroyed() {
    // Several handlers hold a pointer to this screen, so none may stay subscribed after it is
    // destroyed.
    _state->subscriptions.Clear();
}

void SettingsScreen::OpenPrivacySettings() {
    backends::IPublisherSdk* sdk = nullptr;
    if (!Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, sdk)) {
        kit::Log::Error("SettingsScreen: no publisher SDK; its privacy settings cannot be shown");
        return;
    }
    // The promotion's banner would lie over the privacy screen.
    const bool promoted = CrossPromo::IsShown();
    CrossPromo::Hide();
    sdk->ShowPrivacySettings([promoted] {
        if (promoted) {
            CrossPromo::Show();
        }
    });
}

void SettingsScreen::CopyBuildInfo() {
    engine::Text* info = _infoText.Get();
    // Copies the text on the label, so the player gets exactly what is on show; the info is built
    // anew only when there is no label.
    engine::Clipboard::SetSystemCopyBuffer(info ? info->text() : GetBuildInfo());
    ShowToast(CopiedText);
}

void SettingsScreen::ShowToast(const std::string& text) {
    if (Core::UIManager* ui = _state->ui) {
        ui->Open<IToastPopup>(std::make_shared<ToastPopupProperties>(text, ToastSeconds));
    }
}

// Opens the loading popup, asks the store, and ends in one answer handler that closes the popup,
// logs the result and shows a toast. Without a screen manager the restore still runs, but only the
// log tells of it.
void SettingsScreen::TryRestoringPurchase() {
    Core::UIManager* ui = _state->ui;
    Online::PKPurchaseManager* purchases = FindMenuService<Online::PKPurchaseManager>();
    if (ui) {
        ui->Open<ILoadingPopup>();
    }
    // The popup may be gone when the store answers; the answer only needs
    // the screen manager, which outlives it.
    auto answer = [ui](backends::RestorePurchasesResult result) {
        if (ui) {
            // Closed for success and failure alike, and before the toast opens.
            ui->TryClose<ILoadingPopup>();
        }
        std::string text;
        if (result == backends::RestorePurchasesResult::SuccessRestorationProcess) {
            kit::Log::Info("Purchase restoration was successful");
            text = Core::LocaHelper::GetText(RestoreSuccessKey);
        } else {
            kit::Log::Error(std::string("Failed to restore IAPs: ") + RestoreResultName(result));
            text = Core::LocaHelper::GetText(RestoreFailKey);
        }
        if (ui) {
            ui->Open<IToastPopup>(std::make_shared<ToastPopupProperties>(text, ToastSeconds));
        }
    };
    // A missing purchase manager goes through the same handler as a refusal by the store, so the
    // popup just opened is closed again and the player sees the failure text.
    if (!purchases) {
        answer(backends::RestorePurchasesResult::FailStoreNotInitialized);
        return;
    }
    purchases->RestorePurchases(answer);
}

namespace {

// Sets size and position in one step and returns the rect, so a call can wrap the creation of the
// rect, as PlacedToggle does.
engine::RectTransform* Place(engine::RectTransform* rect, float x, float y, float width = 560.0f,
                             float height = 100.0f) {
    rect->SetSizeDelta(engine::Vector2(width, height));
    rect->SetAnchoredPosition(engine::Vector2(x, y));
    return rect;
}

engine::Button* PlacedButton(const std::string& name, engine::RectTransform* parent, float x, float y,
                             float width = 560.0f) {
    engine::Button* button = engine::UiFactory::CreateButton(name, parent, name);
    Place(button->rectTransform(), x, y, width);
    return button;
}

// The toggle component sits on an outer rect, with a button of the same size inside it. The on and
// off views are children of that button, so they move with it.
SettingsToggleButton* PlacedToggle(const std::string& name, engine::RectTransform* parent, float y) {
    engine::RectTransform* rect = Place(engine::UiFactory::CreateRect(name, parent), 0.0f, y);
    auto* toggle = rect->gameObject()->AddComponent<SettingsToggleButton>();
    engine::Button* button = engine::UiFactory::CreateButton("toggleButton", rect, name);
    Place(button->rectTransform(), 0.0f, 0.0f);
    toggle->toggleButton = button;
    toggle->onView = engine::UiFactory::CreateRect("onView", button->rectTransform())->gameObject();
    toggle->offView = engine::UiFactory::CreateRect("offView", button->rectTransform())->gameObject();
    return toggle;
}

} // namespace

Lumarth::UIFramework::ScreenInfo SettingsScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    // The builder is registered under the template's name and works only on the root it is given;
    // it captures nothing.
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        // Added first, because everything below is created as a child of this rect.
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(engine::Vector2(900.0f, 1700.0f));
        auto* screen = root.AddComponent<SettingsScreen>();
        screen->closeButton = PlacedButton("closeButton", rect, 380.0f, 790.0f, 100.0f);
        // The toggles are 100 high and stand 120 apart, at 660, 540 and 420, which leaves 20
        // between them.
        screen->soundToggleButton = PlacedToggle("soundToggleButton", rect, 660.0f);
        screen->hapticsButton = PlacedToggle("hapticsButton", rect, 540.0f);
        screen->postProcessing = PlacedToggle("postProcessing", rect, 420.0f);
        QualitySettingsView::Build(rect, 290.0f);
        // The screen keeps no pointer to this row or to the login area: both find their services
        // and bind their taps in their own Awake.
        SensitivitySettingView::Build(rect, 160.0f);
        screen->dataSettingsButton = PlacedButton("dataSettingsButton", rect, 0.0f, 30.0f);
        screen->discordButton = PlacedButton("discordButton", rect, 0.0f, -90.0f);
        screen->restorePurchaseButton = PlacedButton("restorePurchaseButton", rect, 0.0f, -210.0f);
        SettingsLoginView::Build(rect, -340.0f);
        engine::Text* info = engine::UiFactory::CreateText("_infoText", rect, "");
        info->raycastTarget = false;
        // The label is 640 wide around -110 and ends at 210; the copy button is 160 wide around
        // 330 and starts at 250, so the two do not overlap.
        Place(info->rectTransform(), -110.0f, -760.0f, 640.0f);
        screen->_infoText = info;
        screen->_infoCopyButton = PlacedButton("_infoCopyButton", rect, 330.0f, -760.0f, 160.0f);
    });
    Lumarth::UIFramework::ScreenInfo info;
    // Get uses the name registered above, so Register has to come first.
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
