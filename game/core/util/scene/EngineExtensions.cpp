/*
 * Small helpers that change a graphic's alpha or switch a list of objects. The colour is read,
 * altered and written back whole, so red, green and blue stay as they were.
 */
#include "game/core/util/scene/EngineExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Core {

void EngineExtensions::SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.color();
    color.a = alpha;
    image.SetColor(color);
}

void EngineExtensions::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) {
        graphic->SetColor(graphic->color().WithAlpha(alpha));
    }
}

// Null entries are skipped, so a list with gaps is accepted.
void EngineExtensions::SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
    for (engine::GameObject* object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace Game::Core
