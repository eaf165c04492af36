#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "kit/core/MainLoop.h"

namespace backends {
class LiveOpsClient;
class LiveOpsSpriteRef;
} // namespace backends
namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Game::Meta::Shop {

// The live-ops service's sprites as the engine's, one per name and loop, so
// a page rebuilt again and again makes no new sprite for the same picture.
class LiveOpsSpriteCache final : public kit::LoopService {
public:
    explicit LiveOpsSpriteCache(kit::MainLoop&) {}

    // Loads the sprite and sets it on the image when both still exist then;
    // `then` runs after it is set. A sprite the content lacks, or an image
    // gone by the answer, sets nothing.
    static void LoadInto(backends::LiveOpsClient& client, const backends::LiveOpsSpriteRef& sprite,
                         engine::Ref<engine::Image> image, std::function<void(engine::Image&)> then = {});

private:
    engine::Sprite* Get(const std::string& name, float width, float height);
    std::map<std::string, engine::Ref<engine::Sprite>> _sprites;
};

} // namespace Game::Meta::Shop
