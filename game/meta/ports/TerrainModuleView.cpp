/*
 * Caches the renderer found on its own object whenever it is enabled.
 */
#include "game/meta/ports/TerrainModuleView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Game::Meta {

void TerrainModuleView::OnEnable() {
    _renderer = gameObject()->GetComponent<engine::Renderer>();
}

} // namespace Game::Meta
