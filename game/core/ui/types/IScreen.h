#pragma once

#include <memory>

#include "game/core/ui/types/ScreenState.h"
#include "game/core/ui/types/UiFwd.h"

namespace Lumarth::UIFramework {

// The base of every screen interface: the rest of the game opens, closes and
// finds screens by an interface that extends this one, never by class.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual std::shared_ptr<ScreenPropertiesBase> PropertiesBase() const = 0;
    virtual ScreenState GetState() const = 0;

protected:
    IScreen() = default;
    IScreen(const IScreen&) = default;
    IScreen& operator=(const IScreen&) = default;
};

} // namespace Lumarth::UIFramework
