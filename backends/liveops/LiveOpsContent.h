#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "backends/liveops/LiveOpsModel.h"

namespace backends {

class LiveOpsModelRegistry;
class LiveOpsStore;

// A sprite of the service: headless, a sprite is its name and its size,
// which is what a view lays out by.
struct LiveOpsSprite {
    std::string name;
    float width = 0.0f;
    float height = 0.0f;
};

// One deploy of the content as the client holds it: every record made as the
// most specific kind the game registered for its model, in the service's
// order, with the service's texts and sprites.
class LiveOpsContent {
public:
    // The content of the service's answer, or null with the reason in
    // `error`. Values of a record that do not read are logged one by one and
    // keep their defaults; the record is kept.
    static std::shared_ptr<const LiveOpsContent> Build(std::string_view text, const LiveOpsModelRegistry& registry,
                                                       const std::weak_ptr<LiveOpsContext>& context,
                                                       std::string& error);

    int64_t DeployVersion() const { return _deployVersion; }
    const std::vector<std::unique_ptr<LiveOpsModel>>& Records() const { return _records; }
    const LiveOpsModel* Find(const std::string& id) const;
    // The store marked as the default, else the first store.
    const LiveOpsStore* DefaultStore() const { return _defaultStore; }

    // The text of `key` in `language`, else in English, else the key.
    std::string Text(const std::string& key, const std::string& language) const;
    const LiveOpsSprite* Sprite(const std::string& name) const;

private:
    int64_t _deployVersion = 0;
    std::vector<std::unique_ptr<LiveOpsModel>> _records;
    std::unordered_map<std::string, const LiveOpsModel*> _byId;
    const LiveOpsStore* _defaultStore = nullptr;
    std::unordered_map<std::string, std::map<std::string, std::string>> _texts;
    std::unordered_map<std::string, LiveOpsSprite> _sprites;
};

} // namespace backends
