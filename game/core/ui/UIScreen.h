#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "game/core/ui/UIScreenBase.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Lumarth::UIFramework {

// A screen with properties of class T. To write one: derive the component
// from UIScreen<MyProperties> (or UIScreen<> for none), override
// GetScreenType and the hooks it needs, declare an interface extending
// IScreen for the rest of the game to name it by, and register its template
// in a layer of the settings. Wire the screen's own close buttons to
// UI_Close().
template <class T = ScreenPropertiesBase> class UIScreen : public UIScreenBase {
    static_assert(std::is_base_of_v<ScreenPropertiesBase, T>, "screen properties derive from ScreenPropertiesBase");

public:
    // The properties of the latest open that passed any.
    std::shared_ptr<T> Properties;

    std::shared_ptr<ScreenPropertiesBase> PropertiesBase() const override { return Properties; }
    bool TestActive() const override { return true; }
    void InitScreen() override { OnCreated(); }

    // Properties of another class are refused (logged): nothing starts. None
    // keeps the previous properties.
    bool Open(std::shared_ptr<ScreenPropertiesBase> props,
              std::function<void()> onTransitionCompleteCallback) override {
        if (props) {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(props);
            if (!typed) {
                const ScreenPropertiesBase& given = *props;
                LogPropertiesRefused(typeid(given), typeid(T));
                return false;
            }
            Properties = std::move(typed);
        }
        return BeginOpen(props, std::move(onTransitionCompleteCallback));
    }

    void Close(std::function<void()> onTransitionCompleteCallback) override {
        BeginClose(std::move(onTransitionCompleteCallback));
    }

    // For the screen's own close buttons: its layer closes it.
    void UI_Close() { RaiseCloseRequest(); }
};

} // namespace Lumarth::UIFramework
