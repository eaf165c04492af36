#include "game/core/ui/ScreenTypeHandler.h"

#include <stdexcept>
#include <string>

#include "game/core/ui/ScreenTypeNames.h"
#include "game/core/ui/UIFrame.h"
#include "game/core/ui/UILayer.h"
#include "game/core/ui/UIScreenBase.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

using Lumarth::UIFramework::ScreenTypeFullName;
using Lumarth::UIFramework::UIScreenBase;

void ScreenTypeHandler::Inject(kit::DiContainer& container) {
    _uiFrame = &container.Resolve<Lumarth::UIFramework::UIFrame>();
}

bool ScreenTypeHandler::CollectScreens() {
    if (_collected) {
        return true;
    }
    if (!_uiFrame || !_uiFrame->IsInitialized()) {
        return false;
    }
    for (Lumarth::UIFramework::UILayer* layer : _uiFrame->GetAllLayers()) {
        for (UIScreenBase* screen : layer->GetAllRegisteredTemplates()) {
            _allScreens.emplace_back(screen);
        }
    }
    _collected = true;
    return true;
}

UIScreenBase* ScreenTypeHandler::SelectTemplate(const ScreenInterfaceKey& key) const {
    UIScreenBase* firstOfType = nullptr;
    for (const engine::Ref<UIScreenBase>& candidate : _allScreens) {
        UIScreenBase* screen = candidate.Get();
        if (!screen || !key.implementedBy(*screen)) {
            continue;
        }
        if (screen->TestActive()) {
            return screen;
        }
        if (!firstOfType) {
            firstOfType = screen;
        }
    }
    return firstOfType;
}

UIScreenBase& ScreenTypeHandler::GetScreenTemplate(const ScreenInterfaceKey& key) {
    const std::type_index interfaceType(*key.type);
    if (auto cached = _templateByType.find(interfaceType); cached != _templateByType.end()) {
        if (UIScreenBase* screen = cached->second.Get()) {
            return *screen;
        }
    }
    UIScreenBase* chosen = CollectScreens() ? SelectTemplate(key) : nullptr;
    if (!chosen) {
        throw std::invalid_argument("No registered screen that is of type " + ScreenTypeFullName(*key.type) + " ");
    }
    _templateByType[interfaceType] = chosen;
    _definingTypeByConcreteType.try_emplace(std::type_index(typeid(*chosen)), key.type);
    return *chosen;
}

const std::type_info& ScreenTypeHandler::GetConcreteType(const ScreenInterfaceKey& key) {
    const UIScreenBase& screen = GetScreenTemplate(key);
    return typeid(screen);
}

Lumarth::UIFramework::ScreenType ScreenTypeHandler::GetScreenType(const ScreenInterfaceKey& key) {
    return GetScreenTemplate(key).GetScreenType();
}

const std::type_info& ScreenTypeHandler::GetDefiningType(const UIScreenBase& screen) const {
    auto found = _definingTypeByConcreteType.find(std::type_index(typeid(screen)));
    if (found == _definingTypeByConcreteType.end()) {
        throw std::invalid_argument(Lumarth::UIFramework::ScreenTypeSimpleName(typeid(screen)) +
                                    " has not been opened yet");
    }
    return *found->second;
}

} // namespace Game::Core
