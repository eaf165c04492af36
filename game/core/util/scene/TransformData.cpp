/*
 * Captures a transform's world position and rotation, with its lossy scale, which includes the
 * parents' scaling.
 */
#include "game/core/util/scene/TransformData.h"

#include "engine/scene/Transform.h"

namespace Game::Util::Helpers {

TransformData::TransformData(const engine::Transform& transform)
    : position(transform.position()), rotation(transform.rotation()), scale(transform.lossyScale()) {}

} // namespace Game::Util::Helpers
