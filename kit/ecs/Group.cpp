/*
 * Sends the message of a refused group operation to the error log.
 */
#include "kit/ecs/Group.h"

#include "kit/core/Log.h"

namespace kit::ecs {

void GroupBase::ReportRefused(const std::string& what) { Log::Error("ECS: " + what); }

} // namespace kit::ecs
