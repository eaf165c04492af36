#pragma once

#include <memory>

#include "game/core/ui/ScreenPropertiesBase.h"
#include "game/core/ui/ScreenState.h"
#include "game/core/ui/UIScreen.h"

namespace Game::Core {

// A screen the rest of the game reaches through its interfaces (each one
// extends IScreen), for example
//     class MenuScreen final : public GameScreen<MenuProperties, IMenuScreen> { ... };
// The screen's component base already implements IScreen; each interface
// brings IScreen along once more, and these overrides answer for both.
template <class TProperties, class... TInterfaces>
class GameScreen : public Lumarth::UIFramework::UIScreen<TProperties>, public TInterfaces... {
public:
    std::shared_ptr<Lumarth::UIFramework::ScreenPropertiesBase> PropertiesBase() const override {
        return Lumarth::UIFramework::UIScreen<TProperties>::PropertiesBase();
    }
    Lumarth::UIFramework::ScreenState GetState() const override {
        return Lumarth::UIFramework::UIScreen<TProperties>::GetState();
    }
};

} // namespace Game::Core
