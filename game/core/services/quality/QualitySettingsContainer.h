#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderFwd.h"
#include "game/core/containers/MonoInstaller.h"
#include "game/core/services/quality/IQualitySettingsProvider.h"

namespace Game::Core {

class ScriptableQualitySetting;

// The shipped quality levels, and the installer that binds the quality
// handling into the project container: it declares QualitySettingsChangedSignal,
// binds itself as the levels' provider and IQualitySettingsHandler to the
// engine's one handler, which it queues for injection. Sits on the project
// context after the project installer.
class QualitySettingsContainer final : public MonoInstaller, public IQualitySettingsProvider {
public:
    void InstallBindings(kit::DiContainer& container) override;

    // Every level asset, in the order they were given.
    std::vector<IQualitySetting*> QualitySettings() const override;
    bool TryGetSetting(QualitySettingType type, IQualitySetting*& setting) const override;

    // Adds a level asset, or replaces the one of its type.
    void SetSetting(std::shared_ptr<ScriptableQualitySetting> setting);

    // The game's levels as it ships them: one per QualitySettingType, each
    // with a render pipeline of its own over one shared renderer, made the
    // engine's quality levels in the same order (so applying a level's asset
    // switches to it).
    static std::vector<std::shared_ptr<ScriptableQualitySetting>> CreateShippedLevels();
    // The renderer with the game's post-processing, night-vision and water
    // features, their shaders declared.
    static engine::ScriptableRendererData* CreateShippedRenderer();

private:
    std::vector<std::shared_ptr<ScriptableQualitySetting>> _settings;
};

} // namespace Game::Core
