/*
 * Writes a port's name, gold bonus and income into three labels, adding a percent sign to the
 * bonus; a label that is not set is skipped, so a partly wired bar still works.
 */
#include "game/meta/ports/MetaPassiveIncomeUI.h"

#include "engine/ui/Text.h"

namespace Game::Meta {

void MetaPassiveIncomeUI::SetLabel(const std::string& name) {
    if (engine::Text* label = portLabel.Get()) {
        label->SetText(name);
    }
}

void MetaPassiveIncomeUI::SetXPBonus(int32_t percent) {
    if (engine::Text* label = bonusLabel.Get()) {
        label->SetText(std::to_string(percent) + "%");
    }
}

void MetaPassiveIncomeUI::SetIncomeBonus(int32_t value) {
    if (engine::Text* label = incomeLabel.Get()) {
        label->SetText(std::to_string(value));
    }
}

} // namespace Game::Meta
