#pragma once

#include <vector>

#include "game/meta/progression/types/ChapterData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of ChapterConfiguration: the configured chapters, in play
// order (chapters past them are generated). Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.ChapterConfigurationDeserialized";
// the content-server file replaces the list under "chapters".
class ChapterConfigurationDeserialized {
public:
    std::vector<Game::Meta::ChapterData> Chapters;

    static void Describe(kit::TypeBuilder<ChapterConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
