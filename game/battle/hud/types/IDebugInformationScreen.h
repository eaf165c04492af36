#pragma once

#include <string>
#include <utility>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// The in-mission panel of developer text (the difficulty values in force,
// one per line); development builds open it.
class IDebugInformationScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IDebugInformationScreen() = default;
};

// Opens the debug panel with the text it shows.
class DebugInformationScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    explicit DebugInformationScreenProperties(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

} // namespace Game::Core::UI
