#include "game/core/util/reflection/ContainsConversionType.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Core {

void IContainConversionType::Describe(kit::TypeBuilder<IContainConversionType>& type) {
    type.Name("Game.Core.IContainConversionType").Interface();
}

const kit::TypeInfo* ContainsConversionType::Type() const {
    return QualifiedName.empty() ? nullptr : kit::TypeRegistry::FindByFullName(QualifiedName);
}

void ContainsConversionType::OnSerializing() {
    QualifiedName = kit::FullNameOf(*this);
}

void ContainsConversionType::Describe(kit::TypeBuilder<ContainsConversionType>& type) {
    type.Name("Game.Core.ContainsConversionType").Implements<IContainConversionType>().JsonTypeKey("type_name");
    type.Field("QualifiedName", &ContainsConversionType::QualifiedName).Json("type_name");
    type.OnBeforeWrite(&ContainsConversionType::OnSerializing);
}

KIT_REGISTER_TYPE(ContainsConversionType)

} // namespace Game::Core
