#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Sprite.h"

namespace Game::Meta {

// The pictures of one loot box on the trophy road, by sprite name.
struct LootboxAsset {
    std::string id;
    std::string idleSprite;
    std::string openedSprite;
};

// The shipped data asset "LootboxAssetsProvider": the closed and open
// pictures of the road's loot boxes, and the default pair for a box nobody
// drew yet.
//
// {"assets": [{"id": "...", "idleSprite": "...", "openedSprite": "..."}],
//  "default": {"id": "", "idleSprite": "...", "openedSprite": "..."}}
class LootboxAssetsProvider {
public:
    static constexpr const char* ResourceName = "LootboxAssetsProvider";

    LootboxAssetsProvider() = default;
    LootboxAssetsProvider(const LootboxAssetsProvider&) = delete;
    LootboxAssetsProvider& operator=(const LootboxAssetsProvider&) = delete;

    // The running engine's asset; an empty provider, after one logged error,
    // when it is missing or damaged.
    static std::shared_ptr<LootboxAssetsProvider> Load();
    // The same checks on a text (tests, tools).
    static std::shared_ptr<LootboxAssetsProvider> FromJson(const std::string& text, const std::string& source);

    // The first entry with that id; else that id with the default entry's
    // two sprites.
    LootboxAsset GetAsset(const std::string& id) const;
    // The sprite of that name, made once per provider and left to the engine
    // (sprites are assets, they go with it); null for an empty name.
    engine::Sprite* Sprite(const std::string& name);

    const std::vector<LootboxAsset>& Assets() const { return _assets; }
    const LootboxAsset& Default() const { return _default; }

private:
    std::vector<LootboxAsset> _assets;
    LootboxAsset _default;
    std::map<std::string, engine::Ref<engine::Sprite>> _sprites;
};

} // namespace Game::Meta
