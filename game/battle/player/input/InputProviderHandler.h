#pragma once

#include <map>
#include <set>
#include <vector>

#include "game/battle/player/types/InputType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IInitializable.h"

namespace Game::Core {
class UIManager;
}

namespace Game::Player {

// Hands the HUD's input panels (the joystick, the pan gesture) to whoever
// steers: the first request of a type opens its panel, and the panel stays
// open while any requester holds a request; the last release closes it, and
// the guided-missile screen with it. Requesters are known by identity only.
// One for the whole run, in the project container.
class InputProviderHandler final : public kit::IInitializable {
public:
    InputProviderHandler() = default;
    InputProviderHandler(const InputProviderHandler&) = delete;
    InputProviderHandler& operator=(const InputProviderHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void Initialize() override;

    // Registers the requester and gives the type's panel, opening it when it
    // is not open. False (and no registration) when the panel cannot be had.
    // A type outside InputType throws std::out_of_range naming "inputType".
    bool TryGetProviderInstance(InputType inputType, const void* requester, IInputProvider*& provider);
    // The last requester's release forgets the provider and closes the
    // guided-missile screen and the type's panel. A requester that holds no
    // request changes nothing.
    void ReleaseRequest(InputType inputType, const void* requester);

    bool HasRequesters(InputType inputType) const;

private:
    IInputProvider* OpenPanel(InputType inputType);
    void ClosePanel(InputType inputType);

    Core::UIManager* _uiManager = nullptr;
    std::vector<InputType> _inputTypes;
    std::map<InputType, IInputProvider*> _inputProvidersDictionary;
    std::map<InputType, std::set<const void*>> _typeToRequestersDictionary;
};

} // namespace Game::Player
