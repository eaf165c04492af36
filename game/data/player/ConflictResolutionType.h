#pragma once

#include <cstdint>
#include <string_view>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Data {

// What the cloud data store does when the server holds another version of a
// container than this device last saw: Local keeps the device's data, Remote
// the server's, Exception makes a save raise RemoteDataConflictException so
// the player can choose, None states no preference.
enum class ConflictResolutionType : int32_t { None = 0, Exception = 1, Local = 2, Remote = 3 };
void Describe(kit::EnumBuilder<ConflictResolutionType>& e);

std::string_view ConflictResolutionTypeName(ConflictResolutionType type);

} // namespace Game::Data
