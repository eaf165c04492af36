#pragma once

#include <string>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

namespace Game::Core::UI {

// The weapon panels' hint bubble: a text whose arrow points up at the
// switch button from below (top position) or down from above (bottom).
class HintBox final : public engine::MonoBehaviour {
public:
    // Editor fields.
    engine::Ref<engine::Text> hintTmp;
    engine::Ref<engine::RectTransform> _hintBoxRect;
    engine::Vector2 _pos_Top{0.0f};
    engine::Vector2 _pos_Bottom{0.0f};

    void SetActive(bool active);
    void SetText(const std::string& text);
    void SetArrowPosition(bool isDefaultPos);
};

} // namespace Game::Core::UI
