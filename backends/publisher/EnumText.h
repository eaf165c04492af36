#pragma once

#include <string>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace backends {

// An enum value's name as the registry describes it (its number when it has
// none), for log lines and recorded events.
template <class E> std::string EnumText(E value) {
    return kit::EnumOf<E>().ToText(kit::json_detail::EnumBits(value));
}

} // namespace backends
