#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"

namespace engine {
class Transform;
}

namespace Game::Core::UI {

class SelectionToggleHandler;

// A row of dots, one per item of a list, the current one marked.
class SelectionIndexVisualsHandler final : public engine::MonoBehaviour {
public:
    // Editor fields: where the dots go, and the dot they are made from.
    engine::Ref<engine::Transform> indexVisualsLayoutGroup;
    engine::Ref<SelectionToggleHandler> indexTemplate;

    // Destroys the dots made before and makes `count`, the one at
    // min(selected, count - 1) marked.
    void Initialize(uint32_t count, uint32_t selectedIndex);
    void SetSelected(uint32_t selectedIndex);

    const std::vector<engine::Ref<SelectionToggleHandler>>& Dots() const { return *_indexViews; }

protected:
    void OnDestroy() override;

private:
    void Clear();

    engine::Transient<std::vector<engine::Ref<SelectionToggleHandler>>> _indexViews;
};

} // namespace Game::Core::UI
