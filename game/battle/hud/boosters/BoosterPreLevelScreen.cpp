/*
 * Runs the first booster choice: each opening sizes the background, hands the shown slots to the
 * random pick, starts its delayed roll and resets the counters. Activations come in through
 * HandleBoosterActivation, which advances the title and decides whether the pick and the re-roll
 * button stay; a rewarded video and a re-roll purchase arrive through callbacks set in OnCreated.
 * BuildTree makes the nodes and fills the fields that the other methods test before use. Rolls run
 * in _tasks and the purchase subscription sits in _subscriptions, and OnDestroyed ends both.
 */
#include "game/battle/hud/boosters/BoosterPreLevelScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/boosters/BoosterRandomRvButton.h"
#include "game/battle/hud/boosters/BoosterScreensConfiguration.h"
#include "game/battle/hud/boosters/BoosterUI.h"
#include "game/battle/hud/boosters/PointerHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/boosters/BoostersConfiguration.h"
#include "game/menus/common/AdsButton.h"
#include "game/menus/common/PurchaseButtonCurrency.h"
#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/tasks/Task.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;

float BoosterPreLevelScreen::BackgroundWidth(int slotCount) {
    // The clamp keeps the share between 0 and 1: four slots give 1200 + 800 / 3, about 1466.7,
    // while two stay at 1200 and eight at 2000.
    return 1200.0f + 800.0f * std::clamp(static_cast<float>(slotCount - 3) / 3.0f, 0.0f, 1.0f);
}

// The exact negation of the V2 screen's test on the same flag, so one of the two designs passes
// and never both.
bool BoosterPreLevelScreen::TestActive() const {
    return !BoosterScreensConfiguration::Current(gameObject()->engine()).UseV2Screen;
}

void BoosterPreLevelScreen::OnCreated() {
    BoostersPreLevelScreenBase::OnCreated();
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, _uiManager);
    // The callbacks below capture this Ref instead of a bare pointer and test it on each call, so
    // a call that finds it empty does nothing.
    const engine::Ref<BoosterPreLevelScreen> self(this);
    if (_randomRvButton) {
        _randomRvButton->OnRewarded = [self](BoosterType type) {
            if (self) {
                self->OnRandomRvRewarded(type);
            }
        };
    }
    if (_rerollButton) {
        // The handler starts the coroutine and returns; the task group holds it, so OnDestroyed
        // can end a roll still under way.
        _subscriptions->Add(_rerollButton->PurchaseCompleted().Subscribe([self](kit::Unit) {
            if (self) {
                self->_tasks->Run(self->OnRerollPurchased(), "BoosterPreLevelScreen.Reroll");
            }
        }));
        _rerollButton->SetPlacement(AnalyticsPlacement(Placement::level_start, std::nullopt, "booster_reroll"));
    }
}

void BoosterPreLevelScreen::OnOpening() {
    // The base goes first, since the slots and their count used below come from it.
    BoostersPreLevelScreenBase::OnOpening();
    if (_bgRect) {
        engine::Vector2 size = _bgRect->sizeDelta();
        // Only the width follows the slots; the height stays as it was read.
        size.x = BackgroundWidth(ShownSlotCount());
        _bgRect->SetSizeDelta(size);
    }
    if (_randomRvButton) {
        // Hidden at each opening, so a pick left from the last one doesn't show before the first
        // roll.
        _randomRvButton->gameObject()->SetActive(false);
        std::vector<BoosterUIBase*> shown;
        // Slots are reused and can outnumber this opening's options, so the pick gets just the
        // first ShownSlotCount() of them: two of four when two options are shown.
        for (const engine::Ref<BoosterUIBase>& slot : Slots()) {
            if (slot && static_cast<int>(shown.size()) < ShownSlotCount()) {
                shown.push_back(slot.Get());
            }
        }
        _randomRvButton->Initialize(shown, BoostersConfiguration());
        _tasks->Run(_randomRvButton->Roll(1, FirstRollDelay), "BoosterPreLevelScreen.FirstRoll");
    }
    // The same screen object serves later openings, so the counts have to start again here.
    _appliedCount = 0;
    _rerollCount = 0;
    // An empty price list is a broken configuration: no re-roll can be priced,
    // so none is offered.
    _rerollOffered = BoostersConfiguration().HasRerollPrices();
    if (!_rerollOffered) {
        kit::Log::Error("The booster re-roll prices are empty; the choice offers no re-roll");
    }
    if (_rerollButton) {
        // This also brings back a button that an activation or a rewarded video hid in the last
        // opening.
        _rerollButton->gameObject()->SetActive(_rerollOffered);
    }
    // _rerollOffered must be set by now, because SetRerollPrice does nothing while it is false.
    SetRerollPrice(0);
    SetTitle();
}

void BoosterPreLevelScreen::SetTitle() {
    if (!_titleText) {
        return;
    }
    std::string title = LocaHelper::GetText("booster_points_title");
    const int32_t max = BoostersConfiguration().MaxBoostersPerLevel;
    if (max >= 2) {
        // The number is that of the activation to come: with a maximum of 3 the title ends in 1/3
        // at the opening and in 2/3 after one activation.
        title += kit::StringFormat::Format("   {0}/{1}", _appliedCount + 1, max);
    }
    _titleText->SetText(title);
}

// rollCount is the number of re-rolls already bought, so 0 asks for the first one's price. With
// prices 100 and 200, counts 0, 1 and 2 give 100, 200 and 200.
void BoosterPreLevelScreen::SetRerollPrice(int rollCount) {
    if (_rerollButton && _rerollOffered) {
        _rerollButton->SetPrice(BoostersConfiguration().GetRerollPrice(rollCount), Data::CurrencyType::UpgradePoints);
    }
}

void BoosterPreLevelScreen::HandleBoosterActivation(const std::shared_ptr<Player::BoosterOptionData>& option) {
    BoostersPreLevelScreenBase::HandleBoosterActivation(option);
    ++_appliedCount;
    SetTitle();
    BoosterRandomRvButton* random = _randomRvButton.Get();
    if (random == nullptr || !option) {
        return;
    }
    // The pick hears of the activation before CanRoll is asked, so the answer takes this booster
    // into account.
    random->OnBoosterActivated(option->Type);
    // While another roll is possible the re-roll button stays, and the pick goes only if its own
    // booster was taken: with Armor picked, activating AirSupport leaves it and activating Armor
    // hides it.
    if (random->CanRoll()) {
        if (option->Type == random->SelectedBooster()) {
            random->gameObject()->SetActive(false);
        }
        return;
    }
    // Nothing is left to roll, so both buttons go, whichever booster was activated.
    random->gameObject()->SetActive(false);
    if (_rerollButton) {
        _rerollButton->gameObject()->SetActive(false);
    }
}

void BoosterPreLevelScreen::OnRandomRvRewarded(BoosterType type) {
    for (const engine::Ref<BoosterUIBase>& slot : Slots()) {
        // Inactive slots are spares from an earlier opening and must not match. The first match
        // ends the search, so one reward activates one slot.
        if (slot && slot->gameObject()->activeSelf() && slot->BoosterType() == type) {
            slot->SetActivated();
            break;
        }
    }
    if (_randomRvButton) {
        _randomRvButton->gameObject()->SetActive(false);
    }
    if (_rerollButton) {
        _rerollButton->gameObject()->SetActive(false);
    }
}

kit::Task<> BoosterPreLevelScreen::OnRerollPurchased() {
    const engine::Ref<BoosterPreLevelScreen> self(this);
    UIManager* ui = _uiManager;
    if (ui != nullptr) {
        // The screen is the key of this block, and the unblock after the roll has to name the same
        // one.
        ui->RequestUIInteractionBlock(this);
    }
    // Raised before the price and the roll use it: the first purchase moves the price to the
    // second entry and rolls with 1.
    ++_rerollCount;
    SetRerollPrice(_rerollCount);
    if (BoosterRandomRvButton* random = _randomRvButton.Get()) {
        kit::Task<> roll = random->Roll(_rerollCount, 0.0f);
        co_await roll;
    }
    if (ui != nullptr) {
        ui->RequestUIInteractionUnblock(this);
    }
}

void BoosterPreLevelScreen::OnDestroyed() {
    BoostersPreLevelScreenBase::OnDestroyed();
    _tasks->KillAll();
    _subscriptions->Clear();
}

void BoosterPreLevelScreen::BuildTree(engine::GameObject& root, BoosterPreLevelScreen& screen) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // Under everything, so the buttons above take their own taps.
    engine::Image* continueArea = engine::UiFactory::CreateImage("_continueInput", rect);
    continueArea->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -800.0f));
    continueArea->rectTransform()->SetSizeDelta(engine::Vector2(1080.0f, 240.0f));
    screen._continueInput = continueArea->gameObject()->AddComponent<PointerHandler>();
    engine::UiFactory::CreateText("_continueText", continueArea->rectTransform(), "booster_tap_to_continue");

    engine::Image* background = engine::UiFactory::CreateImage("_bgRect", rect);
    background->rectTransform()->SetSizeDelta(engine::Vector2(1200.0f, 1100.0f));
    screen._bgRect = background->rectTransform();
    screen._titleText = engine::UiFactory::CreateText("_titleText", background->rectTransform(), "");
    screen._titleText->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, 450.0f));

    engine::RectTransform* slots = engine::UiFactory::CreateRect("Slots", background->rectTransform());
    slots->SetSizeDelta(engine::Vector2(1100.0f, 640.0f));
    slots->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->SetSpacing(20.0f);
    // One slot is built here as the sample; further slots share its parent, so the layout group
    // spaces them too.
    screen._slotSample = BoosterUI::Create(slots);

    engine::Button* random = engine::UiFactory::CreateButton("_randomRvButton", background->rectTransform());
    random->rectTransform()->SetAnchoredPosition(engine::Vector2(0.0f, -400.0f));
    random->rectTransform()->SetSizeDelta(engine::Vector2(300.0f, 110.0f));
    auto* ads = random->gameObject()->AddComponent<AdsButton>();
    ads->button = random;
    auto* randomButton = random->gameObject()->AddComponent<BoosterRandomRvButton>();
    randomButton->_adsButton = ads;
    random->gameObject()->SetActive(false);
    screen._randomRvButton = randomButton;

    engine::Button* reroll = engine::UiFactory::CreateButton("_rerollButton", background->rectTransform());
    reroll->rectTransform()->SetAnchoredPosition(engine::Vector2(400.0f, -400.0f));
    reroll->rectTransform()->SetSizeDelta(engine::Vector2(260.0f, 110.0f));
    auto* points = reroll->gameObject()->AddComponent<PurchaseButtonCurrency>();
    points->button = reroll;
    points->priceText = engine::UiFactory::CreateText("priceText", reroll->transform(), "");
    screen._rerollButton = points;
}

Lumarth::UIFramework::ScreenInfo BoosterPreLevelScreen::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        // BuildTree looks this component up on the root, so it has to be added first.
        root.AddComponent<engine::RectTransform>();
        BuildTree(root, *root.AddComponent<BoosterPreLevelScreen>());
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    info.LoadOnDemand = true;
    return info;
}

} // namespace Game::Core::UI
