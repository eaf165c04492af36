#pragma once

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/ui/ScreenInterfaceKey.h"
#include "game/core/ui/ScreenType.h"
#include "kit/di/DiFwd.h"

namespace Lumarth::UIFramework {
class UIFrame;
class UIScreenBase;
} // namespace Lumarth::UIFramework

namespace Game::Core {

// Turns a screen interface into the one registered template that answers
// for it. The candidates are every template of every layer (layers in
// creation order, records in registration order), collected once, on the
// first use after the frame is initialised; a registration added later is
// not seen. The first candidate that implements the interface and whose
// TestActive is true wins, else the first that implements it. The choice is
// kept for the run, so an A/B variant picked from this run's configuration
// stays picked.
class ScreenTypeHandler {
public:
    void Inject(kit::DiContainer& container);

    // Throws std::invalid_argument "No registered screen that is of type
    // <full name> " when no template implements it, and before the frame is
    // initialised (nothing is cached then).
    Lumarth::UIFramework::UIScreenBase& GetScreenTemplate(const ScreenInterfaceKey& key);
    const std::type_info& GetConcreteType(const ScreenInterfaceKey& key);
    Lumarth::UIFramework::ScreenType GetScreenType(const ScreenInterfaceKey& key);
    // The interface through which the screen's class was first chosen; throws
    // std::invalid_argument "<simple name> has not been opened yet".
    const std::type_info& GetDefiningType(const Lumarth::UIFramework::UIScreenBase& screen) const;

private:
    bool CollectScreens();
    Lumarth::UIFramework::UIScreenBase* SelectTemplate(const ScreenInterfaceKey& key) const;

    Lumarth::UIFramework::UIFrame* _uiFrame = nullptr;
    std::vector<engine::Ref<Lumarth::UIFramework::UIScreenBase>> _allScreens;
    bool _collected = false;
    std::unordered_map<std::type_index, engine::Ref<Lumarth::UIFramework::UIScreenBase>> _templateByType;
    std::unordered_map<std::type_index, const std::type_info*> _definingTypeByConcreteType;
};

} // namespace Game::Core
