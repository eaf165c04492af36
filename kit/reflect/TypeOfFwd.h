#pragma once

#include "kit/reflect/ReflectFwd.h"

// Declarations only; the definitions (which run the Describe functions) are
// in kit/reflect/TypeOf.h.
namespace kit {

template <class T>
const TypeInfo& TypeOf();
template <class E>
const EnumInfo& EnumOf();

} // namespace kit
