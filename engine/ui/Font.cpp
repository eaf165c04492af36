/*
 * Passes the given name on to the object's own name.
 */
#include "engine/ui/Font.h"

#include <utility>

namespace engine {

Font::Font(std::string name) { SetName(std::move(name)); }

} // namespace engine
