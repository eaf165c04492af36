#include "game/battle/hud/weapons/MultiplyByTenNumberView.h"

#include "engine/ui/Text.h"
#include "kit/dotnet/Math.h"
#include "kit/dotnet/NumberFormat.h"

namespace Game::Core::Panels {

void MultiplyByTenNumberView::SetTextFields(float value) {
    if (engine::Text* label = numberTmp.Get()) {
        // The product in single precision, as the display has always shown it.
        const float product = value * 10.0f;
        label->SetText(kit::NumberFormat::Format(kit::Math::Round(static_cast<double>(product)), "F0"));
    }
}

void MultiplyByTenNumberView::SetColor(engine::Color colour) {
    if (engine::Text* label = numberTmp.Get()) {
        label->SetColor(colour);
    }
}

} // namespace Game::Core::Panels
