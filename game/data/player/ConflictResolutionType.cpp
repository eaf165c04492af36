/*
 * Gives each conflict choice its text twice, once for reflection and once through a plain switch,
 * so a new value has to be added to both with the same spelling.
 */
#include "game/data/player/ConflictResolutionType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Data {

void Describe(kit::EnumBuilder<ConflictResolutionType>& e) {
    e.Name("Game.Data.ConflictResolutionType")
        .Values({{ConflictResolutionType::None, "None"},
                 {ConflictResolutionType::Exception, "Exception"},
                 {ConflictResolutionType::Local, "Local"},
                 {ConflictResolutionType::Remote, "Remote"}});
}

std::string_view ConflictResolutionTypeName(ConflictResolutionType type) {
    switch (type) {
    case ConflictResolutionType::None:
        return "None";
    case ConflictResolutionType::Exception:
        return "Exception";
    case ConflictResolutionType::Local:
        return "Local";
    case ConflictResolutionType::Remote:
        return "Remote";
    }
    // Reached only by a number outside the enum, such as a cast 7.
    return "None";
}

} // namespace Game::Data
