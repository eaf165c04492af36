#pragma once

#include <string>
#include <vector>

#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/tween/Sequence.h"

namespace Game::Meta::Shop {

// The free ammunition box's picture: every interval it gives a short punch
// and shows the next of its pictures, for as long as it lives.
class FreeAmmoBoxSlideShow : public engine::MonoBehaviour {
public:
    std::vector<std::string> sprites;
    float slideShowInterval = 2.5f;
    engine::Vector3 _punchVector{-0.5f, -0.5f, 0.0f};

    size_t CurrentIndex() const { return _index; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowNext();

    size_t _index = 0;
    engine::Transient<kit::Sequence> _seq;
    engine::Transient<std::vector<engine::Ref<engine::Sprite>>> _made;
};

} // namespace Game::Meta::Shop
