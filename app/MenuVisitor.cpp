/*
 * Walks the main menu as a state machine: the owner calls Visit once per frame, and each call
 * looks at the current step, acts or waits, and moves on by at most one step. Go is the one way a
 * step changes, and it restarts the clock that StillWaiting measures Timeout against. The steps
 * pair up as tap and wait, first for the shop and then for the ammunition inventory, and a
 * time-out or a refused tap jumps straight to Done. The manager and the screens are looked up
 * again on each call, so no pointer to them is held between frames.
 */
#include "app/MenuVisitor.h"

#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/IAmmoInventoryScreen.h"
#include "game/core/ui/IMenuScreen.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/UIScreenBase.h"
#include "game/data/player/DataManager.h"
#include "game/menus/armory/AmmoInventoryItemViewBase.h"
#include "game/menus/armory/AmmoInventoryScreen.h"
#include "game/menus/armory/AmmoInventoryView.h"
#include "game/menus/main/ShopButtonController.h"
#include "game/menus/main/TopPaneHUD.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/screen/ShopScreen.h"
#include "game/meta/shop/screen/ShopSection.h"
#include "game/meta/shop/types/IShopScreen.h"
#include "game/meta/shop/types/ShopSectionType.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace app {
namespace {

using Game::Core::PKSceneContext;
using Game::Core::SceneContextType;
using Lumarth::UIFramework::ScreenState;

Game::Core::UIManager* Ui() {
    Game::Core::UIManager* ui = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, ui);
    return ui;
}

// Gives 0 both for a new player and when the player data cannot be resolved.
int PlayerLevel() {
    Game::Data::DataManager* data = nullptr;
    PKSceneContext::TryResolveUsingDi(SceneContextType::Project, data);
    return data ? data->CurrentLevel() : 0;
}

// The screen open for interface T, when it has come all the way in.
template <class T> bool OpenedScreen(Game::Core::UIManager& ui) {
    // IsOpen alone is not enough, since a screen can be open while it is still coming in; the
    // state that tells this is on UIScreenBase, hence the cast from the interface.
    if (!ui.IsOpen<T>()) {
        return false;
    }
    auto* screen = dynamic_cast<Lumarth::UIFramework::UIScreenBase*>(ui.GetScreen<T>());
    return screen && screen->GetState() == ScreenState::Opened;
}

const char* CardState(Game::Menus::AmmoInventoryViewState state) {
    switch (state) {
    case Game::Menus::AmmoInventoryViewState::Enabled:
        return "unlocked";
    case Game::Menus::AmmoInventoryViewState::UnlockRequired:
        return "locked";
    case Game::Menus::AmmoInventoryViewState::ComingSoon:
        return "coming soon";
    }
    return "unknown";
}

} // namespace

// Restarts the clock along with the step, so each step has its own full Timeout instead of a share
// of one for the whole visit.
void MenuVisitor::Go(Step step) {
    _step = step;
    _stepSince = engine::Time::time();
}

bool MenuVisitor::StillWaiting(const std::string& what) {
    // The negative start value means that no step has been entered through Go yet. The wait for
    // the menu is therefore timed from the first frame that finds it unsettled, not from
    // construction: if that is at 100 s, a check at 129.9 s still waits and one at 130 s gives up.
    if (_stepSince < 0.0) {
        _stepSince = engine::Time::time();
    }
    if (engine::Time::time() < _stepSince + Timeout) {
        return true;
    }
    // `what` is worded to read on into "within 30 s". The callers pass it on every waiting frame,
    // but it is logged only here, once, because Done follows.
    kit::Log::Error("[Runner] " + what + " within " + std::to_string(static_cast<int>(Timeout)) + " s");
    Go(Step::Done);
    return false;
}

bool MenuVisitor::MenuSettled() {
    Game::Core::UIManager* ui = Ui();
    return ui && OpenedScreen<Game::Core::IMenuScreen>(*ui) && OpenedScreen<Game::Menus::IMenuLeftPanel>(*ui);
}

std::string MenuVisitor::WhyNotShown(const char* path, const engine::UiTapResult& check) const {
    // Compares the text of the path, not the pointer, so an equal path from elsewhere matches too.
    if (std::string_view(path) == ShopButtonPath && check.status == engine::UiTapStatus::Inactive) {
        if (!Game::Menus::ShopButtonController::ShopPopupActive()) {
            return "the purchase configuration turns the shop popup off";
        }
        // Only a known level of 0 gives this reason; the initial -1 means that no level was told,
        // and falls through to the check's own reason.
        if (_levelBefore == 0) {
            // The button decides once, when the menu is made, and the menu
            // was made for the new player the tutorial started with.
            return "the menu made it hidden at player level 0, before the mission";
        }
    }
    return check.reason;
}

void MenuVisitor::TapButton(const char* path, const std::string& what, Step next, Step skipTo) {
    const engine::UiTapResult check = engine::UiAutomation::Check(path);
    // A missing or inactive button is taken as final and not waited for. That holds only because
    // both tap steps are reached after MenuSettled was true; judged any earlier, a button still on
    // its way would be skipped.
    if (check.status == engine::UiTapStatus::NotFound || check.status == engine::UiTapStatus::Inactive) {
        // Not a fault: the menu shows its section buttons by the player's
        // level and the configuration.
        kit::Log::Info("[Runner] The left panel shows no " + what + " at player level " +
                       std::to_string(PlayerLevel()) + " (" + WhyNotShown(path, check) + "); skipping it");
        Go(skipTo);
        return;
    }
    // Other refusals may pass, so the step stays as it is and the next frame checks again until
    // Timeout.
    if (!check) {
        StillWaiting("The left panel's " + what + " (" + std::string(path) + ") took no tap (" + check.reason + ")");
        return;
    }
    kit::Log::Info("[Runner] Tapping the left panel's " + what + " (" + path + ") at player level " +
                   std::to_string(PlayerLevel()));
    // The tap directly follows a passed check in the same frame, so a refusal here is not retried:
    // it ends the visit.
    const engine::UiTapResult tap = engine::UiAutomation::Tap(path);
    if (!tap) {
        kit::Log::Error("[Runner] The " + what + " (" + std::string(path) + ") took no tap: " + tap.reason);
        Go(Step::Done);
        return;
    }
    Go(next);
}

void MenuVisitor::TapBack(const std::string& what, Step next) {
    // The menu's top pane is one of the pane's kinds, by the menu's layout.
    std::string reason = "no top pane is shown";
    for (std::string_view pane : {Game::Menus::MenuTopPanel::TemplateName, Game::Menus::MenuTopPane::TemplateName,
                                  Game::Menus::TopPaneHUD::TemplateName}) {
        const std::string path = std::string(pane) + "/_backButton";
        const engine::UiTapResult check = engine::UiAutomation::Check(path);
        if (!check) {
            // Keeps the reason of a pane that is there but cannot be tapped; panes that are not
            // found leave the text alone, so the time-out error names the more telling cause. The
            // loop goes on, since another kind of pane may still take the tap.
            if (check.status != engine::UiTapStatus::NotFound) {
                reason = check.reason;
            }
            continue;
        }
        kit::Log::Info("[Runner] Tapping the top pane's back button (" + path + ") to leave " + what);
        const engine::UiTapResult tap = engine::UiAutomation::Tap(path);
        if (!tap) {
            kit::Log::Error("[Runner] The top pane's back button (" + path + ") took no tap: " + tap.reason);
            Go(Step::Done);
            return;
        }
        Go(next);
        return;
    }
    StillWaiting("The top pane's back button took no tap over " + what + " (" + reason + ")");
}

std::string MenuVisitor::ShopSections() {
    Game::Core::UIManager* ui = Ui();
    auto* shop = ui ? dynamic_cast<Game::Meta::Shop::ShopScreen*>(ui->GetScreen<Game::Meta::Shop::IShopScreen>())
                    : nullptr;
    // The shop interface can be served by a screen other than ShopScreen, whose sections cannot be
    // read here; the log line then names that shop instead of a list.
    if (!shop) {
        return "the live-ops shop";
    }
    const kit::EnumInfo& names = kit::EnumOf<Game::Meta::Shop::ShopSectionType>();
    std::string shown;
    for (const engine::Ref<Game::Meta::Shop::ShopSection>& section : shop->_sections) {
        if (!section || !section->gameObject()->activeInHierarchy()) {
            continue;
        }
        // Going through int32_t first sign-extends a negative section value to 64 bits before the
        // name lookup.
        const std::string name =
            names.ToText(static_cast<uint64_t>(static_cast<int32_t>(section->SectionType())));
        shown += (shown.empty() ? "" : ", ") + name + " (" + std::to_string(section->ActiveCards().size()) +
                 " cards)";
    }
    return shown.empty() ? "no section" : shown;
}

// Joins the cards with "; ", each as id, quoted title if it has one, state and detail, such as: A
// "Title" unlocked, 5 owned; B locked, "text".
std::string MenuVisitor::InventoryCards() {
    Game::Core::UIManager* ui = Ui();
    auto* screen =
        ui ? dynamic_cast<Game::Menus::AmmoInventoryScreen*>(ui->GetScreen<Game::Core::IAmmoInventoryScreen>())
           : nullptr;
    Game::Menus::AmmoInventoryView* view = screen ? screen->Inventory() : nullptr;
    if (!view) {
        return "no inventory";
    }
    std::string cards;
    for (const engine::Ref<Game::Menus::AmmoInventoryItemViewBase>& item : view->_items) {
        if (!item) {
            continue;
        }
        std::string card = item->AmmoId();
        if (engine::Text* title = item->_titleText.Get(); title && !title->text().empty()) {
            card += " \"" + title->text() + "\"";
        }
        card += std::string(" ") + CardState(item->State());
        // An amount is told only for an enabled card; the others give the text of their lock
        // label, when there is one.
        if (item->State() == Game::Menus::AmmoInventoryViewState::Enabled) {
            card += ", " + std::to_string(item->FinalAmount()) + " owned";
        } else if (engine::Text* locked = item->_lockedText.Get(); locked && !locked->text().empty()) {
            card += ", \"" + locked->text() + "\"";
        }
        cards += (cards.empty() ? "" : "; ") + card;
    }
    return (cards.empty() ? "no card" : cards) + " (and " + std::to_string(view->FillerCount()) + " empty places)";
}

// Returns true on the very call that reaches Done, and on each later call, without doing anything
// more.
bool MenuVisitor::Visit() {
    Game::Core::UIManager* ui = Ui();
    switch (_step) {
    case Step::WaitForMenu:
        if (MenuSettled()) {
            Go(Step::TapShop);
        } else {
            StillWaiting("The main menu and its left panel did not open");
        }
        break;
    case Step::TapShop:
        // Without a shop button the visit still goes on to the ammunition button; without that one
        // it is over.
        TapButton(ShopButtonPath, "shop button", Step::WaitForShop, Step::TapAmmo);
        break;
    case Step::WaitForShop: {
        // The screen is fetched only while it is open. The cast gives null for another shop
        // implementation, which then counts as settled once it is opened, as it has no
        // LayoutSettled to ask.
        auto* shop = ui ? dynamic_cast<Game::Meta::Shop::ShopScreen*>(
                              ui->IsOpen<Game::Meta::Shop::IShopScreen>()
                                  ? ui->GetScreen<Game::Meta::Shop::IShopScreen>()
                                  : nullptr)
                        : nullptr;
        // The game's own shop grows its sections in after it opens.
        const bool settled = ui && OpenedScreen<Game::Meta::Shop::IShopScreen>(*ui) &&
                             (!shop || shop->LayoutSettled());
        if (settled) {
            kit::Log::Info("[Runner] The shop shows its sections: " + ShopSections());
            Go(Step::LeaveShop);
        } else {
            StillWaiting("The shop did not open and settle");
        }
        break;
    }
    case Step::LeaveShop:
        TapBack("the shop", Step::WaitForShopClosed);
        break;
    case Step::WaitForShopClosed:
        // The closed shop alone is not enough: the menu and its left panel must be fully in again,
        // or TapButton could find the ammunition button inactive and skip it.
        if (ui && !ui->IsOpen<Game::Meta::Shop::IShopScreen>() && MenuSettled()) {
            kit::Log::Info("[Runner] The shop closed: back at the main menu");
            Go(Step::TapAmmo);
        } else {
            StillWaiting("The shop did not close back to the main menu");
        }
        break;
    case Step::TapAmmo:
        TapButton(AmmoButtonPath, "ammunition button", Step::WaitForInventory, Step::Done);
        break;
    case Step::WaitForInventory:
        if (ui && OpenedScreen<Game::Core::IAmmoInventoryScreen>(*ui)) {
            kit::Log::Info("[Runner] The ammunition inventory shows its cards: " + InventoryCards());
            Go(Step::LeaveInventory);
        } else {
            StillWaiting("The ammunition inventory did not open");
        }
        break;
    case Step::LeaveInventory:
        TapBack("the ammunition inventory", Step::WaitForInventoryClosed);
        break;
    case Step::WaitForInventoryClosed:
        if (ui && !ui->IsOpen<Game::Core::IAmmoInventoryScreen>() && MenuSettled()) {
            kit::Log::Info("[Runner] The ammunition inventory closed: back at the main menu");
            Go(Step::Done);
        } else {
            StillWaiting("The ammunition inventory did not close back to the main menu");
        }
        break;
    case Step::Done:
        break;
    }
    return _step == Step::Done;
}

} // namespace app
