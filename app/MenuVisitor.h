#pragma once

#include <string>

#include "engine/ui/UiAutomation.h"

namespace app {

// The runner's visit of the main menu after a mission, as a player looks
// around before the next one: back at the title scene it taps the left
// panel's shop button (shown from the first player level on), waits until
// the shop has opened and its row has settled, tells the sections it shows
// and leaves it by the top pane's back button; then it taps the ammunition
// button, tells the inventory's cards and leaves it the same way. A button
// that is not shown is told once, with why, and its screen skipped. Every
// tap waits until the element takes one; a tap or a screen that does not
// come within Timeout is a runner error, and ends the visit. Every step is a
// "[Runner]" line of the log. Runner-only: nothing of the game knows it.
class MenuVisitor {
public:
    static constexpr const char* ShopButtonPath = "MenuLeftPanel/_shopButton";
    static constexpr const char* AmmoButtonPath = "MenuLeftPanel/_ammoButton";
    // Seconds a tap or a screen's opening or closing is waited for.
    static constexpr double Timeout = 30.0;

    // Called on every frame once the session is back at the title scene;
    // true once the visit is over (done, skipped or given up).
    bool Visit();
    bool Done() const { return _step == Step::Done; }
    // The player's level when the menu was first shown, which its buttons
    // were made for.
    void SetLevelBeforeTheMission(int level) { _levelBefore = level; }

private:
    enum class Step {
        WaitForMenu,
        TapShop,
        WaitForShop,
        LeaveShop,
        WaitForShopClosed,
        TapAmmo,
        WaitForInventory,
        LeaveInventory,
        WaitForInventoryClosed,
        Done
    };

    void Go(Step step);
    // True while `step` has been waited on for less than Timeout; after that
    // one error naming `what`, and the visit ends.
    bool StillWaiting(const std::string& what);
    // The left panel is open and settled, so its buttons can be judged.
    static bool MenuSettled();
    // Why the button at `path` is not shown, as far as the runner can tell.
    std::string WhyNotShown(const char* path, const engine::UiTapResult& check) const;
    // Taps `path` once it takes a tap and goes on to `next`; a button not
    // shown is told with `skipped` and goes on to `skipTo`.
    void TapButton(const char* path, const std::string& what, Step next, Step skipTo);
    // Taps the top pane's back button that is shown, then goes on to `next`.
    void TapBack(const std::string& what, Step next);
    static std::string ShopSections();
    static std::string InventoryCards();

    Step _step = Step::WaitForMenu;
    double _stepSince = -1.0;
    int _levelBefore = -1;
};

} // namespace app
