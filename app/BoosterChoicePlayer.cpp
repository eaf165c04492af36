/*
 * Answers the booster screen across many frames, doing at most one thing per call and keeping its
 * place in _step. Answer() looks the screen up again on every call and holds no pointer to it
 * between frames; a weak reference to the screen's properties tells one opening from the next and
 * sends a new one back to Choose. From there the steps run forward: tap the wanted slot, poll
 * until that booster shows as equipped or time runs out, tap continue, then idle in Done.
 * WantedOption() does the ranking on plain option data, so it can run without a scene.
 */
#include "app/BoosterChoicePlayer.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAutomation.h"
#include "game/battle/hud/boosters/BoosterUI.h"
#include "game/battle/hud/boosters/BoostersPreLevelScreenBase.h"
#include "game/battle/hud/boosters/PointerHandler.h"
#include "game/battle/hud/loadout/CombinedModePurchaseButton.h"
#include "game/battle/hud/types/IBoosterPreLevelScreen.h"
#include "game/battle/player/types/BoosterOptionData.h"
#include "game/battle/player/types/BoosterType.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/ui/UIManager.h"
#include "kit/core/Log.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace app {
namespace {

using Game::Core::UI::BoosterUI;
using Game::Core::UI::BoostersPreLevelScreenBase;

// The double cast widens the value with its sign before making it unsigned, the 64-bit form that
// ToText takes.
std::string BoosterName(Game::BoosterType type) {
    return kit::EnumOf<Game::BoosterType>().ToText(static_cast<uint64_t>(static_cast<int64_t>(type)));
}

// How much a player wants a booster: the one that calls in the planes
// first (with the skip bombing on, they are the skip-bombing planes the
// player came for), then the accented one, then any other.
int Appeal(const Game::Player::BoosterOptionData& option) {
    // Tested ahead of the accent, so an accented AirSupport still scores 2 and the accent adds
    // nothing to it.
    if (option.Type == Game::BoosterType::AirSupport) {
        return 2;
    }
    return option.Accented ? 1 : 0;
}

// The slot showing the booster a player wants most; null when every slot is
// locked.
BoosterUI* WantedSlot(const BoostersPreLevelScreenBase& screen) {
    // These two lists grow in step: index i in one belongs to index i in the other, which is what
    // lets the index from WantedOption pick a slot.
    std::vector<BoosterUI*> shown;
    std::vector<std::shared_ptr<Game::Player::BoosterOptionData>> options;
    for (const auto& ref : screen.Slots()) {
        auto* slot = dynamic_cast<BoosterUI*>(ref.Get());
        if (slot && slot->gameObject()->activeInHierarchy()) {
            shown.push_back(slot);
            // A slot without an option still pushes its null, otherwise later indices would shift;
            // WantedOption passes over nulls.
            options.push_back(slot->BoosterOption());
        }
    }
    const int wanted = BoosterChoicePlayer::WantedOption(options);
    // The index counts active slots, not screen slots: with the first of three inactive, shown
    // holds the second and third, and a result of 1 means the third.
    return wanted < 0 ? nullptr : shown[static_cast<size_t>(wanted)];
}

// The slot took its booster: it shows it equipped.
bool Taken(const BoostersPreLevelScreenBase& screen, const std::string& wanted) {
    // Matches by booster name over all slots instead of remembering the tapped one, so it holds no
    // slot pointer across frames. The equipped text must be active in the hierarchy, not merely
    // present.
    for (const auto& ref : screen.Slots()) {
        const auto* slot = dynamic_cast<const BoosterUI*>(ref.Get());
        if (slot && slot->BoosterOption() && BoosterName(slot->BoosterOption()->Type) == wanted &&
            slot->_equippedText && slot->_equippedText->gameObject()->activeInHierarchy()) {
            return true;
        }
    }
    return false;
}

} // namespace

int BoosterChoicePlayer::WantedOption(const std::vector<std::shared_ptr<Game::Player::BoosterOptionData>>& options) {
    int wanted = -1;
    for (size_t i = 0; i < options.size(); ++i) {
        const auto& option = options[i];
        // The `wanted < 0` test comes first, so options is not indexed with -1. The strict `>`
        // keeps the earliest of equals: scores 0, 1, 1 give index 1.
        if (option && !option->Locked &&
            (wanted < 0 || Appeal(*option) > Appeal(*options[static_cast<size_t>(wanted)]))) {
            wanted = static_cast<int>(i);
        }
    }
    return wanted;
}

void BoosterChoicePlayer::Answer() {
    Game::Core::UIManager* ui = nullptr;
    Game::Core::PKSceneContext::TryResolveUsingDi(Game::Core::SceneContextType::Project, ui);
    Game::Core::UI::IBoosterPreLevelScreen* open = nullptr;
    if (!ui || !ui->TryGetScreen(open) || !ui->IsOpen<Game::Core::UI::IBoosterPreLevelScreen>()) {
        // Leaves _step and _opening alone, so a call while the screen is closed loses no progress.
        return;
    }
    auto* screen = dynamic_cast<BoostersPreLevelScreenBase*>(open);
    auto props = std::dynamic_pointer_cast<Game::Core::UI::BoostersPreLevelScreenProperties>(open->PropertiesBase());
    if (!screen || !props) {
        return;
    }
    // An expired reference locks to null, which differs from the non-null props, so a new opening
    // is noticed even after the old properties are gone.
    if (_opening.lock() != props) {
        _opening = props;
        _step = Step::Choose;
        std::string offered;
        for (const auto& option : props->Boosters) {
            if (option) {
                offered += (offered.empty() ? "" : ", ") + BoosterName(option->Type) +
                           (option->Locked ? " (locked)" : option->Accented ? " (accented)" : "");
            }
        }
        kit::Log::Info("[Runner] The booster choice offers " + (offered.empty() ? std::string("nothing") : offered));
    }
    const double now = engine::Time::time();
    switch (_step) {
    case Step::Choose: {
        BoosterUI* slot = WantedSlot(*screen);
        if (!slot) {
            kit::Log::Info("[Runner] The booster choice offers nothing to take");
            // Continue runs on the next call, not in this one.
            _step = Step::Continue;
            return;
        }
        Game::Core::UI::CombinedModePurchaseButton* purchase = slot->_purchaseButton.Get();
        engine::Button* button = purchase ? purchase->button.Get() : nullptr;
        // The slot's button shows once its reel has stopped.
        if (!button || !engine::UiAutomation::Check(button->gameObject())) {
            // The step stays Choose, so the next frame ranks the slots afresh and may settle on
            // another one.
            return;
        }
        // The option can be read without a null check because WantedOption picks non-null options
        // only.
        _wanted = BoosterName(slot->BoosterOption()->Type);
        const engine::UiTapResult tap = engine::UiAutomation::Tap(button->gameObject());
        if (!tap) {
            kit::Log::Error("[Runner] The " + _wanted + " booster's button took no tap: " + tap.reason);
            // A refused tap is not tried again; the level goes on without the booster.
            _step = Step::Continue;
            return;
        }
        kit::Log::Info("[Runner] The booster choice: tapping " + _wanted);
        _tappedAt = now;
        _step = Step::WaitForBooster;
        return;
    }
    case Step::WaitForBooster:
        // Checked before the time limit, so a booster that shows on the deadline frame still
        // counts. With a tap at 12.0 the wait ends on the first frame at or after 17.0.
        if (Taken(*screen, _wanted)) {
            kit::Log::Info("[Runner] The booster choice: " + _wanted + " taken");
            _step = Step::Continue;
        } else if (now >= _tappedAt + TakeTimeout) {
            kit::Log::Info("[Runner] The booster choice: " + _wanted + " did not come; going on without it");
            _step = Step::Continue;
        }
        return;
    case Step::Continue: {
        // The continue input shows after the screen's tap-to-skip delay.
        Game::Core::UI::PointerHandler* input = screen->_continueInput.Get();
        if (!input || !engine::UiAutomation::Check(input->gameObject())) {
            // There is no time limit on this wait; it lasts as long as the input cannot be tapped.
            return;
        }
        const engine::UiTapResult tap = engine::UiAutomation::Tap(input->gameObject());
        if (!tap) {
            kit::Log::Error("[Runner] The booster choice's continue took no tap: " + tap.reason);
        } else {
            kit::Log::Info("[Runner] The booster choice: tapping continue");
        }
        // Reached whether or not the tap landed, so continue is tapped at most once per opening.
        _step = Step::Done;
        return;
    }
    case Step::Done:
        return;
    }
}

} // namespace app
