/*
 * Draws one progress node by switching four child objects on and off. InitializeChunkItem sets all
 * four from its arguments and remembers nothing, so a node can be reused for another chunk or
 * mission by calling it again. Create builds the children and must fill the four references before
 * that has any effect.
 */
#include "game/battle/hud/chunks/LevelChunkViewItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"

namespace Game::Core {

namespace {
// An unset or destroyed object is skipped.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}
} // namespace

void LevelChunkViewItem::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void LevelChunkViewItem::InitializeChunkItem(ChunkState state, bool isLastNode) {
    SetShown(_chunkStem, !isLastNode);
    SetShown(_chunkInactive, state == ChunkState::inactive || state == ChunkState::complete);
    SetShown(_chunkActive, state == ChunkState::active);
    SetShown(_chunkCompleted, state == ChunkState::complete);
}

LevelChunkViewItem* LevelChunkViewItem::Create(engine::Transform* parent) {
    engine::RectTransform* root = UI::HudViews::BeginView(TemplateName, parent);
    root->SetSizeDelta(engine::Vector2(90.0f, 48.0f));
    auto* item = root->gameObject()->AddComponent<LevelChunkViewItem>();
    // Order matters, as later siblings are drawn over earlier ones: the 28-wide completed mark
    // lies on the 40-wide inactive disc, whose rim stays visible. The stem is 42 wide and centred
    // at 45, so it runs from 24 to 66, from the edge of a 48-wide node to the edge of the next one
    // 90 units on.
    const struct {
        const char* name;
        engine::Color colour;
        engine::Vector2 size;
        engine::Vector2 at;
    } looks[] = {
        {"_chunkStem", engine::Color(1.0f, 1.0f, 1.0f, 0.5f), {42.0f, 6.0f}, {45.0f, 0.0f}},
        {"_chunkInactive", engine::Color(0.4f, 0.4f, 0.4f, 1.0f), {40.0f, 40.0f}, {0.0f, 0.0f}},
        {"_chunkActive", engine::Color(1.0f, 0.8f, 0.2f, 1.0f), {48.0f, 48.0f}, {0.0f, 0.0f}},
        {"_chunkCompleted", engine::Color(0.3f, 0.9f, 0.4f, 1.0f), {28.0f, 28.0f}, {0.0f, 0.0f}},
    };
    for (const auto& look : looks) {
        engine::Image* image = engine::UiFactory::CreateImage(look.name, root);
        UI::HudViews::Place(image->rectTransform(), look.at, look.size);
        image->SetColor(look.colour);
        image->raycastTarget = false;
    }
    // Looked up by name, so these strings have to match the table above.
    item->_chunkStem = root->Find("_chunkStem")->gameObject();
    item->_chunkInactive = root->Find("_chunkInactive")->gameObject();
    item->_chunkActive = root->Find("_chunkActive")->gameObject();
    item->_chunkCompleted = root->Find("_chunkCompleted")->gameObject();
    UI::HudViews::EndView(root);
    return item;
}

} // namespace Game::Core
