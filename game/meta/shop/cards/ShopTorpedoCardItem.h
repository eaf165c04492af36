#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Meta::Shop {

// One torpedo of a torpedo offer: its picture, count and name; a locked
// torpedo shows its picture faded and nothing else.
class ShopTorpedoCardItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::GameObject> _nameBg;
    bool _useShortName = false;
    engine::Color _defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _lockedColor{1.0f, 1.0f, 1.0f, 0.15f};

    void SetLocked(bool locked);
};

} // namespace Game::Meta::Shop
