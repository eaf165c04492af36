/*
 * Normalises the direction so that GetPoint's distance is a true length.
 */
#include "engine/math/Ray.h"

#include "engine/math/Vectors.h"

namespace engine {

Ray::Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(Vectors::Normalize(direction_)) {}

} // namespace engine
