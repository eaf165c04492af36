#pragma once

#include <memory>

#include "engine/device/Resources.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

// Base of the game's shipped single-instance data assets (font container,
// particle container, the map container, ...): a class T derives from
// SingletonScriptable<T>, describes itself to the type registry, and ships
// a resource named after its simple class name ("FontContainer"), read by
// the loader registered for T.
//
// The shipped resources keep every loaded asset, so each call hands out the
// same object; a missing resource returns null (logged once by the store)
// and is looked for again on the next call. The instance belongs to the
// running engine's resources, so a new engine loads its own.
template <class T> class SingletonScriptable {
public:
    static std::shared_ptr<T> GetInstance() { return engine::Resources::Load<T>(kit::TypeOf<T>().Name()); }

protected:
    SingletonScriptable() = default;
    ~SingletonScriptable() = default;
};

} // namespace Game::Core
