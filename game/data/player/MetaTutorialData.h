#pragma once

#include <map>

#include "game/battle/hud/types/EMetaTutorialStep.h"
#include "game/data/player/DataContainer.h"

namespace Game::Meta::Tutorial {

// The menu tutorials' finished steps, saved under "steps" as an object of
// step names; a step without an entry is not finished. Dirty after a
// change until a save reaches the server.
class MetaTutorialData final : public Data::DataContainer {
public:
    bool IsStepCompleted(EMetaTutorialStep step) const;
    void SetStepCompleted(EMetaTutorialStep step, bool value);

    void OnAfterSave(bool cloudWriteSuccess) override;
    // Older versions kept each finished step as a bool under its name.
    void SqlDataMigrate(Data::SqlDataMigrator& migrator) override;

    static void Describe(kit::TypeBuilder<MetaTutorialData>& type);

private:
    std::map<EMetaTutorialStep, bool> _stepStates;
};

} // namespace Game::Meta::Tutorial
