#pragma once

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/progression/ChapterConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Chapters of missions instead of the plain level order.
class ChapterConfiguration final : public RemoteConfig::DeserializedConfiguration<ChapterConfigurationDeserialized> {
public:
    // The progression runs in chapters.
    bool IsActive = false;
    // Generated chapters may hold missions of more than one chunk.
    bool ChunksActive = false;

    static void Describe(kit::TypeBuilder<ChapterConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
