/*
 * Counts engine frames and moves the image to its next sprite whenever the count is a multiple of
 * the interval. Start picks the first sprite, and both Start and Update draw through Show.
 */
#include "game/menus/common/AnimateImage.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/dotnet/EngineRandom.h"

namespace Game::Menus {

void AnimateImage::Start() {
    const int count = static_cast<int>(_frames.size());
    // The engine's shared generator, which the runner seeds.
    _startIndex = _randomizeStartFrame && count > 0 ? kit::EngineRandom::Shared().Range(0, count) : 0;
    _currentIndex = _startIndex;
    Show();
}

void AnimateImage::Update() {
    ++_tick;
    // An interval of 3 passes on ticks 3, 6 and 9. An interval of 0 gives NaN, which never equals
    // 0, so the picture stays still.
    if (_frames.empty() || std::fmod(static_cast<float>(_tick), _frameUpdateInterval) != 0.0f) {
        return;
    }
    _currentIndex = (_currentIndex + 1) % static_cast<int>(_frames.size());
    Show();
}

void AnimateImage::Show() {
    engine::Image* image = _imageComponent.Get();
    if (image && _currentIndex < static_cast<int>(_frames.size())) {
        image->SetSprite(_frames[static_cast<size_t>(_currentIndex)].Get());
    }
}

} // namespace Game::Menus
