/*
 * Writes a number or an infinity sign into one text label and colours it, doing nothing while the
 * label is missing.
 */
#include "game/battle/hud/weapons/SingleTextNumberView.h"

#include "engine/ui/Text.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Core::Panels {

void SingleTextNumberView::SetTextFields(float value) {
    engine::Text* label = numberTmp.Get();
    if (label == nullptr) {
        return;
    }
    // The limit itself counts: 100000 shows the sign, 99999 a number.
    if (value >= InfinityLimit) {
        label->SetText("∞");
        return;
    }
    label->SetText(kit::NumberFormat::Format(value, showDigits ? "F1" : ""));
}

void SingleTextNumberView::SetColor(engine::Color colour) {
    if (engine::Text* label = numberTmp.Get()) {
        label->SetColor(colour);
    }
}

} // namespace Game::Core::Panels
