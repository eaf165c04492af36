/*
 * Writes the active UI as indented text by walking game objects depth first. Both entry points
 * bring the canvases up to date, then hand each starting object to one recursive function that
 * appends to a shared string.
 */
#include "engine/ui/UiTreeDump.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Indents two spaces per level, so depth 3 gives six. Components append to the open line and must
// not end it; the line break comes after the fade check.
void DumpObject(const GameObject* go, int depth, std::string& out) {
    if (!go->activeInHierarchy()) {
        return;
    }
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += go->name();
    for (const auto& c : go->components()) {
        if (auto* describable = dynamic_cast<const IUiDescribable*>(c.get())) {
            describable->DescribeForDump(out);
        }
    }
    // One enabled group at alpha 0 or below is enough to cut off the children; a disabled group
    // does not count.
    bool faded = false;
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
        faded = faded || (group->enabled() && group->alpha() <= 0.0f);
    }
    if (faded) {
        out += " (hidden)\n";
        return;
    }
    out += '\n';
    for (const Transform* child : go->transform()->children()) {
        DumpObject(child->gameObject(), depth + 1, out);
    }
}

} // namespace

std::string UiTreeDump::Dump() {
    Engine* engine = Engine::Current();
    if (!engine) {
        return "";
    }
    auto& ui = engine->Service<UiSystem>();
    ui.UpdateCanvases();
    std::string out;
    for (const Canvas* canvas : ui.RootCanvases()) {
        DumpObject(canvas->gameObject(), 0, out);
    }
    return out;
}

std::string UiTreeDump::Dump(const GameObject* root) {
    std::string out;
    if (!root || root->IsDestroyed()) {
        return out;
    }
    root->engine().Service<UiSystem>().UpdateCanvases();
    DumpObject(root, 0, out);
    return out;
}

} // namespace engine
