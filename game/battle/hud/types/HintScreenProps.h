#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/battle/flow/types/CharacterType.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Core::UI {

// Where the hint's text box sits on the screen.
enum class HintBoxVerticalAlignment : uint8_t {
    Top = 0,
    Middle = 1,
    Bottom = 2,
};

// One opening of the hint screen. The text, the background and the speaker
// are fixed when the record is made; the rest an owner may change before it
// opens the screen. The owners await OnClosed; OnContinue is raised at every
// continue, also when the screen stays open (AutoClose false).
class HintScreenProps final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    HintScreenProps(std::string hintText, bool showBg, ::Game::Core::UI::HintBoxVerticalAlignment verticalAlignment,
                    bool hasCharacterOverride, ::Game::CharacterType characterOverride)
        : HintText(std::move(hintText)), ShowBg(showBg), HasCharacterOverride(hasCharacterOverride),
          HintBoxVerticalAlignment(verticalAlignment), CharacterOverride(characterOverride) {}

    // Already localised.
    const std::string HintText;
    // The dimming background, which is also the only place that continues
    // the hint: without it the owner closes the screen.
    const bool ShowBg;
    const bool HasCharacterOverride;
    const ::Game::Core::UI::HintBoxVerticalAlignment HintBoxVerticalAlignment;
    const ::Game::CharacterType CharacterOverride;
    bool AutoClose = true;
    bool ShowContinueButton = true;
    float BgAlpha = 0.3f;
    ObservableEvent<> OnContinue;
};

} // namespace Game::Core::UI
