#pragma once

#include <functional>

namespace Lumarth::UIFramework {

// What a caller hands to one open of a screen: a new object per open. A
// screen keeps the properties of its latest open that had any, so a screen
// opened without properties still has (and at its close runs) the previous
// ones. Derive a screen's own properties from this.
class ScreenPropertiesBase {
public:
    ScreenPropertiesBase() = default;
    ScreenPropertiesBase(const ScreenPropertiesBase&) = default;
    ScreenPropertiesBase& operator=(const ScreenPropertiesBase&) = default;
    virtual ~ScreenPropertiesBase() = default;

    // The open these properties were passed to has finished.
    std::function<void()> OnOpened;
    // A close of the screen holding them has finished.
    std::function<void()> OnClosed;
    // The popup queue refused the popup.
    std::function<void()> OnFailedToShow;
    // Set by the navigation stack when it reopens a screen with properties it kept.
    bool IsReused = false;
};

} // namespace Lumarth::UIFramework
