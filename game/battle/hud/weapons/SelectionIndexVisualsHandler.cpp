/*
 * Builds a row of dots by copying a template and marks one of them. Initialize replaces the whole
 * row and then marks through SetSelected, which can also be called alone to move the mark along
 * the existing dots.
 */
#include "game/battle/hud/weapons/SelectionIndexVisualsHandler.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/battle/hud/weapons/SelectionToggleHandler.h"

namespace Game::Core::UI {

void SelectionIndexVisualsHandler::Clear() {
    for (const engine::Ref<SelectionToggleHandler>& dot : *_indexViews) {
        // A dot that is already gone is passed over; the list is emptied either way.
        if (SelectionToggleHandler* live = dot.Get()) {
            engine::Object::Destroy(live->gameObject());
        }
    }
    _indexViews->clear();
}

void SelectionIndexVisualsHandler::Initialize(uint32_t count, uint32_t selectedIndex) {
    Clear();
    SelectionToggleHandler* dotTemplate = indexTemplate.Get();
    // Checked after Clear, so a count of zero leaves an empty row and not the old one.
    if (count == 0 || !dotTemplate) {
        return;
    }
    engine::Transform* parent = indexVisualsLayoutGroup.Get() ? indexVisualsLayoutGroup.Get() : transform();
    for (uint32_t i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(dotTemplate->gameObject(), parent);
        copy->SetActive(true);
        _indexViews->push_back(copy->GetComponent<SelectionToggleHandler>());
    }
    SetSelected(selectedIndex);
}

void SelectionIndexVisualsHandler::SetSelected(uint32_t selectedIndex) {
    const std::vector<engine::Ref<SelectionToggleHandler>>& dots = *_indexViews;
    if (dots.empty()) {
        return;
    }
    // With 3 dots, index 7 becomes min(7, 2) = 2. The empty check above keeps the unsigned size -
    // 1 from wrapping round.
    const uint32_t marked = std::min<uint32_t>(selectedIndex, static_cast<uint32_t>(dots.size()) - 1u);
    for (uint32_t i = 0; i < dots.size(); ++i) {
        if (SelectionToggleHandler* dot = dots[i].Get()) {
            dot->SetSelected(i == marked);
        }
    }
}

void SelectionIndexVisualsHandler::OnDestroy() {
    Clear();
}

} // namespace Game::Core::UI
