#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game::Core::UI {
class BoostersPreLevelScreenProperties;
}
namespace Game::Player {
struct BoosterOptionData;
}

namespace app {

// The runner's player at the booster choice before a level, answering it
// with taps as a player does: once the slots have stopped spinning it taps
// the purchase button of the booster it wants (the planes' air support,
// else the accented one, else the first that is not locked), waits for the slot to take it, then taps the
// screen's continue input once that shows. Each step is a "[Runner]" line.
class BoosterChoicePlayer {
public:
    // Seconds after which a booster that did not come is given up on and the
    // choice continued without it (a purchase refused keeps the slot waiting).
    static constexpr double TakeTimeout = 5.0;

    // One frame: a step of the answer while the choice is open.
    void Answer();

    // The place among `options` of the booster a player wants most, the
    // first of equals; -1 when every one is locked (or none is offered).
    static int WantedOption(const std::vector<std::shared_ptr<Game::Player::BoosterOptionData>>& options);

private:
    enum class Step { Choose, WaitForBooster, Continue, Done };

    std::weak_ptr<Game::Core::UI::BoostersPreLevelScreenProperties> _opening;
    Step _step = Step::Done;
    std::string _wanted;
    double _tappedAt = 0.0;
};

} // namespace app
