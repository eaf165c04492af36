/*
 * Puts a loaded live-ops picture on an image by way of an engine sprite kept under its name:
 * LoadInto asks the client, and the answer goes through Get on the current loop's cache.
 */
#include "game/meta/shop/liveops/LiveOpsSpriteCache.h"

#include "backends/liveops/LiveOpsClient.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Game::Meta::Shop {

engine::Sprite* LiveOpsSpriteCache::Get(const std::string& name, float width, float height) {
    engine::Ref<engine::Sprite>& kept = _sprites[name];
    engine::Sprite* sprite = kept.Get();
    // One size is kept per name: asking for 64 by 64 and then 128 by 64 replaces the first sprite.
    if (!sprite || sprite->rect().width != width || sprite->rect().height != height) {
        sprite = engine::Object::Create<engine::Sprite>(name, engine::Vector2(width, height));
        kept = sprite;
    }
    return sprite;
}

void LiveOpsSpriteCache::LoadInto(backends::LiveOpsClient& client, const backends::LiveOpsSpriteRef& sprite,
                                  engine::Ref<engine::Image> image, std::function<void(engine::Image&)> then) {
    if (sprite.Empty() || !image) {
        return;
    }
    client.LoadSprite(sprite, [image, then = std::move(then)](const backends::LiveOpsSprite* loaded) {
        // The image is held as a Ref, so one destroyed during the load reads as null here.
        engine::Image* target = image.Get();
        kit::MainLoop* loop = kit::MainLoop::Current();
        if (!loaded || !target || !loop) {
            return;
        }
        target->SetSprite(loop->Service<LiveOpsSpriteCache>().Get(loaded->name, loaded->width, loaded->height));
        if (then) {
            then(*target);
        }
    });
}

} // namespace Game::Meta::Shop
