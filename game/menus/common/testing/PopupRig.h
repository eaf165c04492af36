/*
 * Builds a running UI manager for popup tests: it fills the shipped layers with screens, builds
 * the frame, binds it into a project container and starts that. Tests then open screens through ui
 * and move time on with Step or StepSeconds.
 */
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/ui/GameUISettings.h"
#include "game/core/ui/LayerInfo.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UISettings.h"
#include "game/menus/common/FadePanel.h"
#include "game/menus/common/LoadingPopup.h"
#include "game/menus/common/OneButtonPopupV2.h"
#include "game/menus/common/ToastPopup.h"
#include "game/menus/common/TwoButtonPopup.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Menus::Testing {

// The UI manager over the shipped layers with the generic popups in the
// popup layer and the fade panel in the overlay, as the game registers them.
// 100 frames a second.
class PopupRig {
public:
    static constexpr float Dt = 0.01f;

    PopupRig() {
        for (Lumarth::UIFramework::LayerInfo& layer : settings->layers) {
            if (layer.Name == Core::GameUISettings::OverlayLayer) {
                layer.Screens.push_back(FadePanel::RegisterTemplate(engine));
            }
            if (layer.Name == Core::GameUISettings::PopupLayer) {
                layer.Screens.push_back(OneButtonPopupV2::RegisterTemplate(engine));
                layer.Screens.push_back(TwoButtonPopup::RegisterTemplate(engine));
                layer.Screens.push_back(LoadingPopup::RegisterTemplate(engine));
                layer.Screens.push_back(ToastPopup::RegisterTemplate(engine));
            }
        }
        // The frame is built from the settings, so the screens above are added to the layers
        // first.
        Lumarth::UIFramework::UIFrame* frame = settings->BuildUIFrame();
        kit::SignalBusInstaller::Install(*project);
        Core::ProjectSignals::DeclareSignals(*project);
        project->BindInstance(*frame);
        project->BindInterfacesAndSelfTo<Core::UIManager>().AsSingle().NonLazy();
        // Start creates the NonLazy manager, so the frame and the signals have to be in the
        // container by then.
        project->Start();
        ui = &project->Resolve<Core::UIManager>();
        bool showArmory = false;
        ui->StartAfterPlayerData(showArmory);
        Step();
    }

    void Step(int frames = 1) { engine.Run(frames, Dt); }
    // Adding 0.5 before the cast rounds to the nearest frame instead of cutting off: 0.5 seconds
    // becomes 50 frames even if the division lands just below.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / Dt + 0.5f)); }

    // Declared first and so destroyed last, after the container and the settings.
    engine::Engine engine;
    std::shared_ptr<Lumarth::UIFramework::UISettings> settings = Core::GameUISettings::Create();
    std::unique_ptr<kit::DiContainer> project = std::make_unique<kit::DiContainer>("Project");
    // Resolved from the container, so it must not be used after the rig is gone.
    Core::UIManager* ui = nullptr;
};

} // namespace Game::Menus::Testing
