/*
 * Runs the right side of the main menu for the raid event: health bar, warnings, a heal earned
 * through an ads button, withdrawal, mission number and score. OnCreated finds the services,
 * connects the clicks and settles through Arrange what is shown, from the raid's state at that
 * moment. OnOpening refreshes the mission number and the score. A granted reward reaches
 * OnHealRewarded, which requests the heal on the bus and redraws the bar. Both layouts share
 * BuildTree and differ in component type and template name.
 */
#include "game/menus/main/MenuRightPanelRaid.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/health/MorskHealthBarView.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/RaidEventData.h"
#include "game/events/timed/types/IRaidEventController.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/main/MenuServices.h"
#include "kit/signals/SignalBus.h"

namespace Game::Menus {
namespace {

// Builds the inline tag that puts a named sprite inside a label's text, used for the HP and EGP
// icons.
std::string SpriteTag(const std::string& name) {
    return "<sprite name=\"" + name + "\">";
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

} // namespace

// The health warning includes its limit: 25 of 100 hit points warns, 26 does not. The base is
// tested first, which also keeps the division from running on 0.
MenuRightPanelRaid::Arrangement MenuRightPanelRaid::Arrange(const Facts& facts) {
    Arrangement shown;
    // No base to compare with (no raid vehicle): nothing to warn of.
    shown.hpWarning = facts.baseHp > 0.0f && facts.currentHp / facts.baseHp <= 0.25f;
    shown.boatWarning = !facts.raidStarted;
    // Both must hold: even at level 1, a high score of 1 already removes the finger.
    shown.tutorialFinger = facts.raidLevel <= 1 && facts.highScore == 0;
    // Strictly below the base, so full health hides the heal button even when the raid would allow
    // a heal.
    shown.healShown = facts.currentHp < facts.baseHp && facts.canHeal;
    // Levels 0 and 1 give the quit wording. OnCreated picks the button's sprite by the same limit,
    // so the two must change together.
    shown.withdrawKey = facts.raidLevel > 1 ? "raid_withdraw" : "raid_withdraw_quit";
    return shown;
}

void MenuRightPanelRaid::OnCreated() {
    State& state = *_state;
    state.bus = FindMenuService<kit::SignalBus>();
    state.data = FindMenuService<Data::DataManager>();
    state.raid = FindMenuService<::Game::Events::IRaidEventController>();
    if (engine::Button* rewards = _rewardsPanel.Get()) {
        state.rewardsClick = rewards->onClick.Subscribe([this] { Show(_tutorialFinger, false); });
    }
    if (engine::Button* withdraw = _withdrawButton.Get()) {
        state.withdrawClick = withdraw->onClick.Subscribe([this] {
            // The raid is looked at when the click comes; without one the click does nothing.
            if (_state->raid) {
                _state->raid->MenuWithdrawClicked();
            }
        });
    }
    // Read once and kept, so the percentage on the label is the one the heal request later
    // carries. The default of 10 gives +10% before the HP icon.
    state.healPercent = MenuConfiguration::Read().RaidMenuHealPercent;
    if (Core::UI::AdsButton* heal = _healButton.Get()) {
        heal->AddRvRewarded([this](bool rewarded) { OnHealRewarded(rewarded); });
    }
    if (engine::Text* label = _healText.Get()) {
        label->SetText("+" + std::to_string(state.healPercent) + "% " + SpriteTag("HP"));
    }
    // The first values go in without animation; the change after a heal is animated.
    SetHp(false);
    // No player data, or none for the raid, counts as level 0.
    const int32_t level = state.data && state.data->Find<Data::RaidEventData>()
                              ? state.data->Find<Data::RaidEventData>()->Level()
                              : 0;
    const ::Game::Events::IRaidEventController* raid = state.raid;
    // With neither raid nor player data the facts are all zero or false. That shows the boat
    // warning, the tutorial finger and the quit text, but no health warning, as the base is 0, and
    // no heal button, as 0 is not below 0.
    const Arrangement shown = Arrange({.currentHp = raid ? raid->CurrentHp() : 0.0f,
                                       .baseHp = raid ? raid->BaseHp() : 0.0f,
                                       .raidStarted = raid && raid->IsRaidStarted(),
                                       .raidLevel = level,
                                       .highScore = raid ? raid->HighScore() : 0,
                                       .canHeal = raid && raid->CanHeal()});
    Show(_hpWarning, shown.hpWarning);
    Show(_boatWarning, shown.boatWarning);
    Show(_tutorialFinger, shown.tutorialFinger);
    if (Core::UI::AdsButton* heal = _healButton.Get()) {
        heal->gameObject()->SetActive(shown.healShown);
    }
    if (engine::Image* image = _withdrawImage.Get()) {
        image->SetSprite(level > 1 ? _withdrawSprite.Get() : _quitSprite.Get());
    }
    if (engine::Text* label = _withdrawTxt.Get()) {
        label->SetText(Core::LocaHelper::GetText(shown.withdrawKey));
    }
}

// Number and score are set again at each opening, whereas the choices OnCreated made through
// Arrange are not taken again here.
void MenuRightPanelRaid::OnOpening() {
    State& state = *_state;
    const auto* raidData = state.data ? state.data->Find<Data::RaidEventData>() : nullptr;
    if (engine::Text* number = _missionNumberText.Get()) {
        number->SetText(std::to_string(raidData ? raidData->Level() : 0));
    }
    if (engine::Text* score = _egpScoreText.Get()) {
        score->SetText(std::to_string(state.raid ? state.raid->Score() : 0) + SpriteTag("EGP"));
    }
}

void MenuRightPanelRaid::OnDestroyed() {
    // Both handlers capture the panel, so they must not outlive it.
    _state->rewardsClick.Dispose();
    _state->withdrawClick.Dispose();
}

void MenuRightPanelRaid::SetHp(bool animated) {
    if (Core::MorskHealthBarView* bar = _hpView.Get()) {
        const ::Game::Events::IRaidEventController* raid = _state->raid;
        // The casts drop the fraction, so 74.9 hit points show as 74. Without a raid the bar gets
        // 0 of 0.
        bar->SetValues(raid ? static_cast<int>(raid->CurrentHp()) : 0, raid ? static_cast<int>(raid->BaseHp()) : 0,
                       animated);
    }
}

void MenuRightPanelRaid::OnHealRewarded(bool rewarded) {
    // An ad that ends without a reward changes nothing here, and the button stays for another try.
    if (!rewarded) {
        return;
    }
    State& state = *_state;
    if (state.bus) {
        // Fired before SetHp, which reads the raid's hit points: a heal applied while the signal
        // is handled is then already in the bar.
        state.bus->Fire(Core::VehicleHealRequestSignal(state.healPercent, true));
    }
    SetHp(true);
    if (Core::UI::AdsButton* heal = _healButton.Get()) {
        // OnOpening does not show the button again, so after one rewarded heal it stays hidden as
        // far as this panel is concerned.
        heal->gameObject()->SetActive(false);
    }
}

// Needs a RectTransform on the root, used without a check, and stores each part in the panel's
// fields. The panel's click handlers are connected later, in OnCreated, which relies on those
// fields being set.
void MenuRightPanelRaid::BuildTree(engine::GameObject& root, MenuRightPanelRaid& panel) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f));
    auto button = [rect](const char* name, engine::Vector2 position) {
        engine::Button* made = engine::UiFactory::CreateButton(name, rect, name);
        auto* own = made->GetComponent<engine::RectTransform>();
        own->SetSizeDelta(engine::Vector2(200.0f, 100.0f));
        own->SetAnchoredPosition(position);
        return made;
    };
    // Makes the plain rects that Show switches on and off as a whole.
    auto object = [rect](const char* name, engine::Vector2 position) {
        engine::RectTransform* made = engine::UiFactory::CreateRect(name, rect);
        made->SetAnchoredPosition(position);
        return made->gameObject();
    };
    auto text = [rect](const char* name, engine::Vector2 position) {
        engine::Text* made = engine::UiFactory::CreateText(name, rect, "");
        made->rectTransform()->SetAnchoredPosition(position);
        // Keeps the label from taking taps meant for controls behind it.
        made->raycastTarget = false;
        return made;
    };
    panel._infoButton = button("_infoButton", engine::Vector2(420.0f, 400.0f));
    panel._leaderboardButton = button("_leaderboardButton", engine::Vector2(420.0f, 280.0f));
    panel._rewardsPanel = button("_rewardsPanel", engine::Vector2(420.0f, 160.0f));
    engine::Button* withdraw = button("_withdrawButton", engine::Vector2(420.0f, -400.0f));
    panel._withdrawButton = withdraw;
    // This is the image on the button's own object, so the sprite OnCreated chooses becomes the
    // face of the button.
    panel._withdrawImage = withdraw->GetComponent<engine::Image>();
    engine::Text* withdrawText = engine::UiFactory::CreateText("_withdrawTxt", withdraw->transform(), "");
    withdrawText->raycastTarget = false;
    panel._withdrawTxt = withdrawText;
    Core::MorskHealthBarView* bar = Core::MorskHealthBarView::Create(rect);
    bar->gameObject()->SetName("_hpView");
    panel._hpView = bar;
    engine::Button* heal = button("_healButton", engine::Vector2(420.0f, -120.0f));
    auto* ads = heal->gameObject()->AddComponent<Core::UI::AdsButton>();
    // The ads component sits on the same object as its button, so deactivating that object hides
    // the button and its label together.
    ads->button = heal;
    panel._healButton = ads;
    engine::Text* healText = engine::UiFactory::CreateText("_healText", heal->transform(), "");
    healText->raycastTarget = false;
    panel._healText = healText;
    panel._hpWarning = object("_hpWarning", engine::Vector2(420.0f, 40.0f));
    panel._boatWarning = object("_boatWarning", engine::Vector2(420.0f, 0.0f));
    // Same position as _rewardsPanel, the button whose click hides the finger; moving one means
    // moving the other.
    panel._tutorialFinger = object("_tutorialFinger", engine::Vector2(420.0f, 160.0f));
    panel._missionNumberText = text("_missionNumberText", engine::Vector2(420.0f, -240.0f));
    panel._egpScoreText = text("_egpScoreText", engine::Vector2(420.0f, -300.0f));
}

Lumarth::UIFramework::ScreenInfo MenuRightPanelRaid::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        // Must come before BuildTree, which fetches this component from the root.
        root.AddComponent<engine::RectTransform>();
        BuildTree(root, *root.AddComponent<MenuRightPanelRaid>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

Lumarth::UIFramework::ScreenInfo MenuRightPanelCompactRaid::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        // The compact component derives its content from the same tree; its own template name
        // keeps the two registrations apart.
        BuildTree(root, *root.AddComponent<MenuRightPanelCompactRaid>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Menus
