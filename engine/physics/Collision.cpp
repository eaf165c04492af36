/*
 * Gives checked access to a collision's contacts; a bad index returns a reference to one static
 * empty contact, which stays valid after the call.
 */
#include "engine/physics/Collision.h"

#include <string>

#include "kit/core/Log.h"

namespace engine {

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        static const ContactPoint none;
        kit::Log::Error("Collision::GetContact: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(contactCount()) + " contacts)");
        return none;
    }
    return contacts[static_cast<size_t>(index)];
}

} // namespace engine
