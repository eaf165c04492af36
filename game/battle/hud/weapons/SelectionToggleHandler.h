#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace Game::Core::UI {

// A selection mark of two looks: one object while selected, the other
// while not. It starts unselected when it wakes, unless whatever owns it
// chose before it woke.
class SelectionToggleHandler final : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::GameObject> selectedGroup;
    engine::Ref<engine::GameObject> unSelectedGroup;

    void SetSelected(bool selected);
    bool IsSelected() const { return _isSelected; }

protected:
    void Awake() override;

private:
    bool _isSelected = false;
    // Set once anyone chose: our engine wakes a parent before its children,
    // so the button's handler may choose before this mark wakes.
    bool _chosen = false;
};

} // namespace Game::Core::UI
