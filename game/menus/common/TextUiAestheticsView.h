#pragma once

#include "engine/scene/Component.h"

namespace Game::Menus {

// Marks a label that the screens' text styling looks after; it does nothing
// itself.
class TextUiAestheticsView : public engine::MonoBehaviour {};

} // namespace Game::Menus
