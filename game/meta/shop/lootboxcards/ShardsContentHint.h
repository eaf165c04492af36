#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Game::Menus {
class HintView;
}

namespace Game::Meta::Shop {

enum class ShardsContentType : int32_t { None = 0, Fleet = 10, Vehicles = 20 };

// A shop card's hint that its box holds the shards a menu sent the player for.
class ShardsContentHint : public engine::MonoBehaviour {
public:
    ShardsContentType _contentType = ShardsContentType::None;
    engine::Ref<Menus::HintView> _hint;

    void HighlightIf(ShardsContentType type);
};

} // namespace Game::Meta::Shop
