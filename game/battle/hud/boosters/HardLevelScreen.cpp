/*
 * Fills in the offer and turns the player's answer into a single bool. Opening starts a task that
 * waits until the mission has a vehicle, then writes the ammunition name and the amount.
 * Separately, the caller awaits HandleHardLevelTorpedoes, which listens to both buttons, closes
 * the popup and reports whether the reward was earned; granting the torpedoes is left to that
 * caller. Both coroutines keep a Ref to the screen and test it after waiting, because the screen
 * can be destroyed while they are suspended.
 */
#include "game/battle/hud/boosters/HardLevelScreen.h"

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/ammo/AmmoBlueprint.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/menus/common/AdsButton.h"
#include "kit/core/Disposable.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/Waits.h"

namespace Game::Core::UI {

void HardLevelScreen::OnCreated() {
    // A null handler is accepted: ShowAmmunition then returns at once and both texts stay blank.
    PKSceneContext::TryResolveUsingDi(SceneContextType::Mission, _playerVehicleInitializationHandler);
}

void HardLevelScreen::OnOpening() { _tasks->Run(ShowAmmunition(), "HardLevelScreen.ShowAmmunition"); }

kit::Task<> HardLevelScreen::ShowAmmunition() {
    const engine::Ref<HardLevelScreen> self(this);
    Weapons::PlayerVehicleInitializationHandler* vehicles = _playerVehicleInitializationHandler;
    if (vehicles == nullptr) {
        co_return;
    }
    // The popup can open before the vehicle exists, so this looks again once a frame. The Ref is
    // tested right after each resume, before any member is touched.
    while (vehicles->PlayerVehicleBp == nullptr) {
        co_await kit::NextFrame();
        if (!self) {
            co_return;
        }
    }
    const Player::PlayerVehicleBlueprint& vehicle = *vehicles->PlayerVehicleBp;
    const std::string& ammunitionId = vehicle.PrimaryAmmunitionId();
    const bool torpedoes = Weapons::TorpedoTypeConverter::IsTorpedoType(ammunitionId);
    if (_labelTMP) {
        const std::shared_ptr<Weapons::AmmoBlueprint>& ammunition = vehicle.PrimaryAmmunition();
        // The name falls back in steps: no blueprint gives an empty key, and an empty key or an
        // empty translation leaves the ammunition's identifier as the label.
        const std::string key = ammunition ? ammunition->LocalizationKeys().NameKey : std::string();
        const std::string name = key.empty() ? std::string() : LocaHelper::GetText(key);
        _labelTMP->SetText(name.empty() ? ammunitionId : name);
    }
    if (_torpedoesAmountText && Properties) {
        // The doubling changes the label only; the screen's answer is a bool and carries no
        // amount.
        const int32_t amount = torpedoes ? Properties->Torpedoes : Properties->Torpedoes * 2;
        _torpedoesAmountText->SetText(kit::StringFormat::Format("+{0}", amount));
    }
}

kit::Task<bool> HardLevelScreen::HandleHardLevelTorpedoes(kit::CancellationToken cancellationToken) {
    const engine::Ref<HardLevelScreen> self(this);
    // The first of the two answers counts; a later one changes nothing.
    auto clicked = std::make_shared<bool>(false);
    // Three states: empty while no video has ended, false for a video without reward, true for a
    // granted one. Both flags are shared pointers because the callbacks and the wait use them
    // across suspensions.
    auto video = std::make_shared<std::optional<bool>>();
    kit::CompositeDisposable answers;
    if (_continueButton) {
        answers.Add(_continueButton->onClick.Subscribe([clicked, video] {
            if (!video->has_value()) {
                *clicked = true;
            }
        }));
    }
    if (_torpedoesButton) {
        answers.Add(_torpedoesButton->RvResultObservable().Subscribe([clicked, video](bool rewarded) {
            if (!*clicked && !video->has_value()) {
                *video = rewarded;
            }
        }));
    }
    // A destroyed screen also ends the wait; without that test nobody could answer any more and
    // the caller would hang until cancelled.
    std::function<bool()> answered = [clicked, video, self] { return *clicked || video->has_value() || !self; };
    // Cancellation comes back as a bool instead of an exception, so the unsubscribing and closing
    // below run in that case too.
    const bool cancelled =
        co_await kit::WaitUntil(answered, kit::Phase::Update, cancellationToken).SuppressCancellationThrow();
    answers.Clear();
    if (self) {
        UI_Close();
    }
    // The has_value test has to come before the dereference: a screen destroyed unanswered leaves
    // both flags unset, and the result is then false.
    co_return !cancelled && !*clicked && video->has_value() && **video;
}

// ShowAmmunition may still be waiting for a vehicle at this point.
void HardLevelScreen::OnDestroyed() { _tasks->KillAll(); }

Lumarth::UIFramework::ScreenInfo HardLevelScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        auto* screen = root.AddComponent<HardLevelScreen>();
        screen->_labelTMP = engine::UiFactory::CreateText("_labelTMP", rect, "");
        screen->_labelTMP->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, 200.0f));
        screen->_torpedoesAmountText = engine::UiFactory::CreateText("_torpedoesAmountText", rect, "");
        screen->_continueButton = engine::UiFactory::CreateButton("_continueButton", rect);
        screen->_continueButton->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -450.0f));
        engine::Button* video = engine::UiFactory::CreateButton("_torpedoesButton", rect);
        video->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -250.0f));
        auto* ads = video->gameObject()->AddComponent<AdsButton>();
        ads->button = video;
        ads->SetRewardType(Pellan::PellanKeltaIntegration::EAdsPlacementType::HardLevelTorpedos);
        screen->_torpedoesButton = ads;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
