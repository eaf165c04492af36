#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/weapons/GunPanelSources.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"

namespace Game::Core::UI {

class SelectionIndexVisualsHandler;
class SelectionToggleHandler;

// Marks a switch button as selected while its gun (or ammunition) is the
// current one, and shows in a row of dots where the current one stands
// among the button's items that this level has.
class SelectionButtonVisualsHandler final : public engine::MonoBehaviour {
public:
    enum class SelectionButtonType : int32_t { Ammo = 0, Weapon = 1 };

    // Editor fields.
    SelectionButtonType buttonType = SelectionButtonType::Ammo;
    engine::Ref<SelectionToggleHandler> selectionToggleHandler;
    engine::Ref<SelectionIndexVisualsHandler> selectionIndexVisualsHandler;
    std::vector<std::string> includedItems;

    void Inject(kit::DiContainer& container);
    void SetIndex(int32_t index);

    // The included items the level has, in the level's order.
    const std::vector<std::string>& AvailableItems() const { return _state->availableItems; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct State {
        GunPanelSources sources;
        std::vector<std::string> availableItems;
        bool injected = false;
        kit::Disposable subscription;
    };
    // The level's items of the button's kind, in order, and the current one.
    std::vector<std::string> LevelItems() const;
    std::string CurrentItem() const;
    void OnSwitched(const std::string& current);
    // Position among the available items; none (-1) when absent.
    int32_t IndexOf(const std::string& item) const;

    engine::Transient<State> _state;
};

} // namespace Game::Core::UI
