#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace Game::Meta {

// The port screen's top bar while passive income is on: the port, its gold
// bonus and the storage it grants.
class MetaPassiveIncomeUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> portLabel;
    engine::Ref<engine::Text> bonusLabel;
    engine::Ref<engine::Text> incomeLabel;

    void SetLabel(const std::string& name);
    void SetXPBonus(int32_t percent);
    void SetIncomeBonus(int32_t value);
};

} // namespace Game::Meta
