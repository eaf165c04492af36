#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Meta::Shop {

// One entry of a bundle's reward list: a picture and a text.
class BundleRewardListViewItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
};

} // namespace Game::Meta::Shop
