#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/menus/types/ISettingsScreen.h"
#include "kit/core/Disposable.h"

namespace engine {
class Button;
class Engine;
class Text;
} // namespace engine
namespace Game::Core {
class UIManager;
}
namespace Game::Data {
class SettingsData;
}

namespace Game::Menus {

class SettingsToggleButton;

// The settings popup: the device's settings (sound, haptics, post-processing;
// the quality and sensitivity rows are views of their own), the publisher's
// privacy settings, the community page, restoring purchases, the build
// information with its copy button, and the account view. The toggles write
// into the player's settings at once; the settings are saved with the
// player data.
class SettingsScreen final : public Lumarth::UIFramework::UIScreen<SettingsScreenProperties>, public ISettingsScreen {
public:
    static constexpr std::string_view TemplateName = "SettingsScreen";
    static constexpr float ToastSeconds = 1.0f;
    static constexpr const char* CopiedText = "Copied build information";
    static constexpr const char* RestoreSuccessKey = "menu_restore_success";
    static constexpr const char* RestoreFailKey = "menu_restore_fail";
    static constexpr const char* RestoreButtonPath = "SettingsScreen/restorePurchaseButton";
    static constexpr const char* DataSettingsButtonPath = "SettingsScreen/dataSettingsButton";

    // Editor fields.
    engine::Ref<SettingsToggleButton> soundToggleButton;
    engine::Ref<SettingsToggleButton> hapticsButton;
    engine::Ref<SettingsToggleButton> postProcessing;
    engine::Ref<engine::Button> dataSettingsButton;
    engine::Ref<engine::Button> restorePurchaseButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> discordButton;
    engine::Ref<engine::Button> _infoCopyButton;
    engine::Ref<engine::Text> _infoText;
    std::string discordUrl = "https://discord.gg/navalgame";

    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
    Lumarth::UIFramework::ScreenType GetScreenType() const override { return Lumarth::UIFramework::ScreenType::Popup; }

    // "<version> - <cohort> + <cohort> // <analytics user id>": what a tester
    // pastes into a report. Empty cohorts and id when the publisher SDK is not
    // there. It carries the analytics user id, so it is never logged.
    static std::string GetBuildInfo();
    // A loading popup while the store restores, then a toast with the outcome.
    void TryRestoringPurchase();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OpenPrivacySettings();
    void CopyBuildInfo();
    void ShowToast(const std::string& text);

    struct State {
        Core::UIManager* ui = nullptr;
        Data::SettingsData* settings = nullptr;
        kit::CompositeDisposable subscriptions;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Menus
