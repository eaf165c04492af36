/*
 * Keeps a label and a slider in step, clamping the value to the stored maximum first.
 */
#include "game/menus/armory/ProgressView.h"

#include <algorithm>
#include <string>

namespace Game::Menus {

void ProgressView::Initialize(uint32_t currentValue, uint32_t minValue, uint32_t maxValue) {
    _maxLevel = maxValue;
    if (slider) {
        slider->SetMinValue(static_cast<float>(minValue));
        slider->SetMaxValue(static_cast<float>(maxValue));
    }
    // Comes last because it clamps against _maxLevel: with a maximum of 10, a value of 12 reads
    // "10/10".
    UpdateCurrentValue(currentValue);
}

void ProgressView::UpdateCurrentValue(uint32_t value) {
    const uint32_t shown = std::min(value, _maxLevel);
    if (progressTMP) {
        progressTMP->SetText(std::to_string(shown) + "/" + std::to_string(_maxLevel));
    }
    if (slider) {
        slider->SetValueWithoutNotify(static_cast<float>(shown));
    }
}

} // namespace Game::Menus
