#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One special ammunition's lessons: what its introduction grants (and what
// the mission lesson tops the inventory up to) and the lesson's hint texts.
class AmmoTutorialConfig {
public:
    // The ammunition blueprint's identifier, compared exactly.
    std::string AmmoId;
    int32_t FreeAmount = 0;
    // Localisation keys, in the order the lesson shows them.
    std::vector<std::string> TextKeys;

    static void Describe(kit::TypeBuilder<AmmoTutorialConfig>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
