#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "kit/core/Disposable.h"

namespace Game::Player {

// A source of steering input: the on-screen joystick (its deflection) or the
// pan gesture (its last delta). Subscribers hear every new input; disposing
// the handle unsubscribes, so a listener that dies cannot be called.
class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    virtual engine::Vector2 Input() const = 0;
    [[nodiscard]] virtual kit::Disposable Subscribe(std::function<void(engine::Vector2)> callback) = 0;

protected:
    IInputProvider() = default;
    IInputProvider(const IInputProvider&) = default;
    IInputProvider& operator=(const IInputProvider&) = default;
};

} // namespace Game::Player
