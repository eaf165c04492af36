/*
 * Derives a container's storage key from its run-time class.
 */
#include "game/data/player/ICloudDataHandler.h"

#include "game/data/player/DataContainer.h"
#include "kit/core/Log.h"
#include "kit/reflect/TypeOf.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Online {

std::string ICloudDataHandler::KeyOf(Data::DataContainer& container) {
    const kit::ObjectRef ref = kit::ObjectRef::Of(&container);
    const kit::TypeInfo* type = ref.Type();
    // The bare base type counts as unknown too: its name as key would make different undescribed
    // classes share one stored object.
    if (!type || type == &kit::TypeOf<Data::DataContainer>()) {
        kit::Log::Error("A data container of class " + kit::TypeRegistry::CppTypeName(typeid(container)) +
                        " is not described to the type registry; it cannot be stored");
        return {};
    }
    return type->Name();
}

} // namespace Game::Online
