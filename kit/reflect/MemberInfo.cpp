/*
 * Picks the one storage bit and the one visibility bit that describe the member and requires both.
 */
#include "kit/reflect/MemberInfo.h"

namespace kit {

bool MemberInfo::Matches(BindingFlags mask) const {
    bool storage = HasFlag(mask, _isStatic ? BindingFlags::Static : BindingFlags::Instance);
    bool visibility = HasFlag(mask, IsPublic() ? BindingFlags::Public : BindingFlags::NonPublic);
    return storage && visibility;
}

} // namespace kit
