#pragma once

#include "game/core/containers/MonoInstaller.h"

namespace Game::Meta {

// The chapter services of the project container: the chapter position
// (ChapterHandler, also the battle's IChapterHandler), the chapter panel's
// opening and the compass rule (ChapterUiHandler) and the analytics
// (ChapterFunnelHandler), with the chapter signals. Each does nothing while
// the chapter system is off.
class ChapterInstaller final : public Core::MonoInstaller {
public:
    void InstallBindings(kit::DiContainer& container) override;
};

} // namespace Game::Meta
