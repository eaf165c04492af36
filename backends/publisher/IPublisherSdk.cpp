/*
 * Gives the enum builder a qualified type name and a text for each update status, kept in the
 * enumerators' own upper-case spelling.
 */
#include "backends/publisher/IPublisherSdk.h"

#include "kit/reflect/EnumBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<AppUpdateStatus>& e) {
    e.Name("Backends.Publisher.AppUpdateStatus")
        .Values({{AppUpdateStatus::SAME_VERSION, "SAME_VERSION"},
                 {AppUpdateStatus::TEST_MODE, "TEST_MODE"},
                 {AppUpdateStatus::NEED_UPDATE, "NEED_UPDATE"},
                 {AppUpdateStatus::UNKNOWN, "UNKNOWN"}});
}

} // namespace backends
