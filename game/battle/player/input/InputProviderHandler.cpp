/*
 * Shares one panel per input type among requesters through two maps, one from type to provider and
 * one from type to the set of requesters. Between calls a provider is cached exactly while its
 * type has a requester: TryGetProviderInstance fills both maps, and the last ReleaseRequest
 * empties both. Inject has to come before the first request, since panels are opened and closed
 * through the UI manager.
 */
#include "game/battle/player/input/InputProviderHandler.h"

#include <stdexcept>

#include "game/battle/hud/types/IGuidedMissileScreen.h"
#include "game/battle/hud/types/IJoystickPanel.h"
#include "game/battle/hud/types/IPanGesturePanel.h"
#include "game/core/ui/UIManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Player {
namespace {

// Reached when a value matches no case of the switches below; being noreturn, it lets OpenPanel
// end without a return.
[[noreturn]] void ThrowUnknownType() {
    throw std::out_of_range("inputType");
}

// The panel type must derive from IInputProvider. A panel still null after the attempt is the
// failure that TryGetProviderInstance reports as false.
template <class TPanel>
IInputProvider* OpenOrTake(Core::UIManager& ui) {
    TPanel* panel = nullptr;
    if (ui.IsOpen<TPanel>()) {
        ui.TryGetScreen(panel);
    } else {
        ui.TryOpen(panel);
    }
    return panel;
}

} // namespace

void InputProviderHandler::Inject(kit::DiContainer& container) {
    _uiManager = &container.Resolve<Core::UIManager>();
}

void InputProviderHandler::Initialize() {
    _inputTypes = {InputType::Joystick, InputType::Pan};
    _inputProvidersDictionary.clear();
    _typeToRequestersDictionary.clear();
}

bool InputProviderHandler::TryGetProviderInstance(InputType inputType, const void* requester,
                                                  IInputProvider*& provider) {
    provider = nullptr;
    auto cached = _inputProvidersDictionary.find(inputType);
    if (cached == _inputProvidersDictionary.end()) {
        IInputProvider* panel = OpenPanel(inputType);
        if (!panel) {
            return false;
        }
        cached = _inputProvidersDictionary.emplace(inputType, panel).first;
    }
    // A set, so a requester asking twice counts once and needs one release.
    _typeToRequestersDictionary[inputType].insert(requester);
    provider = cached->second;
    return true;
}

void InputProviderHandler::ReleaseRequest(InputType inputType, const void* requester) {
    auto requesters = _typeToRequestersDictionary.find(inputType);
    if (requesters == _typeToRequestersDictionary.end()) {
        return;
    }
    // With two holders, the first release erases one entry but leaves the set filled and stops
    // here; the second goes on to close.
    if (requesters->second.erase(requester) == 0 || !requesters->second.empty()) {
        return;
    }
    // Forgotten along with the panel, so the next request looks the panel up or opens it anew.
    _inputProvidersDictionary.erase(inputType);
    _uiManager->TryClose<Core::UI::IGuidedMissileScreen>();
    ClosePanel(inputType);
}

bool InputProviderHandler::HasRequesters(InputType inputType) const {
    auto requesters = _typeToRequestersDictionary.find(inputType);
    return requesters != _typeToRequestersDictionary.end() && !requesters->second.empty();
}

IInputProvider* InputProviderHandler::OpenPanel(InputType inputType) {
    switch (inputType) {
    case InputType::Pan:
        return OpenOrTake<Core::UI::IPanGesturePanel>(*_uiManager);
    case InputType::Joystick:
        return OpenOrTake<Core::UI::IJoystickPanel>(*_uiManager);
    }
    ThrowUnknownType();
}

void InputProviderHandler::ClosePanel(InputType inputType) {
    switch (inputType) {
    case InputType::Pan:
        _uiManager->TryClose<Core::UI::IPanGesturePanel>();
        return;
    case InputType::Joystick:
        _uiManager->TryClose<Core::UI::IJoystickPanel>();
        return;
    }
    ThrowUnknownType();
}

} // namespace Game::Player
