/*
 * Records finished tutorial steps in a map, marks the container dirty on each change and cleans it
 * only after a successful cloud write. Migration feeds old database flags through the same setter,
 * so carried-over steps are also waiting to be saved.
 */
#include "game/data/player/MetaTutorialData.h"

#include <cstdint>
#include <string>

#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/storage/DataBaseService.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Tutorial {

bool MetaTutorialData::IsStepCompleted(EMetaTutorialStep step) const {
    const auto found = _stepStates.find(step);
    // An entry can hold false, so finding one is not enough.
    return found != _stepStates.end() && found->second;
}

void MetaTutorialData::SetStepCompleted(EMetaTutorialStep step, bool value) {
    _stepStates[step] = value;
    SetDirty();
}

void MetaTutorialData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void MetaTutorialData::SqlDataMigrate(Data::SqlDataMigrator& migrator) {
    const auto& steps = kit::EnumOf<EMetaTutorialStep>();
    // Walks the enum's names, which double as the old database keys; renaming a step would lose
    // its old flag. A false flag adds no entry and does not undo a step already finished.
    for (const auto& entry : steps.Entries()) {
        if (migrator.Db.GetBool(entry.name)) {
            SetStepCompleted(static_cast<EMetaTutorialStep>(static_cast<int32_t>(entry.bits)), true);
        }
    }
}

void MetaTutorialData::Describe(kit::TypeBuilder<MetaTutorialData>& type) {
    using C = MetaTutorialData;
    type.Name("Game.Meta.Tutorial.Scripts.MetaTutorialData").Base<Data::DataContainer>();
    type.Field("_stepStates", &C::_stepStates, kit::MemberAccess::Private).Json("steps");
}

} // namespace Game::Meta::Tutorial

KIT_REGISTER_TYPE(Game::Meta::Tutorial::MetaTutorialData)
