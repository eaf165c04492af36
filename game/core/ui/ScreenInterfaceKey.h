#pragma once

#include <type_traits>
#include <typeinfo>

#include "game/core/ui/types/IScreen.h"

namespace Lumarth::UIFramework {
class UIScreenBase;
}

namespace Game::Core {

// What the game opens screens by: an interface that extends IScreen, never a
// screen class (a class would tie the caller to one A/B variant).
template <class T>
concept ScreenInterface = std::is_base_of_v<Lumarth::UIFramework::IScreen, T> && std::is_abstract_v<T> &&
    !std::is_base_of_v<Lumarth::UIFramework::UIScreenBase, T>;

// A screen interface as the UI manager handles it at run time: its type (the
// key of the cached choice, and the name in messages) and the test "does this
// screen implement it". C++ cannot list the classes that implement an
// interface, so the registered templates of the frame are the candidates and
// this test picks among them; a screen joins by being registered, nothing
// else has to name it.
struct ScreenInterfaceKey {
    const std::type_info* type = nullptr;
    bool (*implementedBy)(const Lumarth::UIFramework::IScreen& screen) = nullptr;

    template <ScreenInterface T> static ScreenInterfaceKey Of() {
        return ScreenInterfaceKey{&typeid(T), [](const Lumarth::UIFramework::IScreen& screen) {
                                      return dynamic_cast<const T*>(&screen) != nullptr;
                                  }};
    }
};

} // namespace Game::Core
