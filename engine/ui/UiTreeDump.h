#pragma once

#include <string>

#include "engine/scene/SceneFwd.h"

namespace engine {

// The UI as text: every open canvas, bottom first, with its active elements
// indented under it, one line each: the name, then what its components
// show, e.g.
//
//   [UIFrame] [Canvas overlay order 10000 1080x1920 scale 1]
//     PopupLayer
//       ShopPopup(Clone)
//         BuyButton sprite=btn_green [Button]
//           Label "Buy 100"
//         Music [Toggle on]
//         Volume [Slider 0.5 (0..1)]
//
// Switched-off objects are left out; a subtree faded to alpha 0 shows as one
// line marked "(hidden)". Controls say when they are disabled or pressed, a
// canvas whose ray caster is off says "input-off".
class UiTreeDump {
public:
    static std::string Dump();
    // One subtree, from `root` down.
    static std::string Dump(const GameObject* root);
};

} // namespace engine
