#pragma once

#include "game/core/services/quality/QualitySettingsHandlerBase.h"

namespace Game::Core {

// The desktop editor's handler: its default level is Ultra.
class EditorQualitySettingsHandler final : public QualitySettingsHandlerBase {
protected:
    QualitySettingType ReturnDefaultQualityType() override { return QualitySettingType::Ultra; }
};

} // namespace Game::Core
