#pragma once

#include <functional>
#include <string>

namespace backends {
class LiveOpsClient;
} // namespace backends
namespace engine {
class GameObject;
class PrefabRegistry;
} // namespace engine

namespace Game::Meta::Shop {

// The live-ops shop's templates: the content names them and holds their
// shape ({"Name", "View", "Width", "Height"}), and the game builds each the
// first time it is asked for, as the engine's template "LiveOps/<name>" with
// the parts its view kind draws ("SlotView", "SlotViewLootBox", "ItemView").
class LiveOpsTemplates {
public:
    static constexpr const char* Prefix = "LiveOps/";
    // The reward entry of a slot without a look of its own.
    static constexpr const char* DefaultItemView = "LiveOps/DefaultItemView";

    // The template of that name on a later frame; null when the content has
    // none, or its text is not a template (one error).
    static void Load(backends::LiveOpsClient& client, const std::string& name,
                     std::function<void(const engine::GameObject* made)> callback);
    // Builds the parts of a view kind under `root`; false for a kind it does
    // not know (the root stays bare).
    static bool Build(engine::GameObject& root, const std::string& view, float width, float height);
    // The engine's templates built from a content text, by name.
    static const engine::GameObject* FromText(engine::PrefabRegistry& prefabs, const std::string& name,
                                              const std::string& text);
};

} // namespace Game::Meta::Shop
