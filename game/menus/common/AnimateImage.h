#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Game::Menus {

// A frame-by-frame image animation: the image shows the next of its
// sprites every `_frameUpdateInterval` frames, round and round, from the
// first sprite or a random one.
class AnimateImage : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Sprite>> _frames;
    // Engine frames per sprite.
    float _frameUpdateInterval = 1.0f;
    engine::Ref<engine::Image> _imageComponent;
    bool _randomizeStartFrame = false;

    int CurrentIndex() const { return _currentIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    int _tick = 0;
    int _startIndex = 0;
    int _currentIndex = 0;
};

} // namespace Game::Menus
