#pragma once

#include "engine/math/MathTypes.h"

// Closed-form geometry the physics shapes are built from. Rays take a unit
// direction and start outside the shape; a start inside is no hit.
namespace engine::shape_math {

// The point of segment a-b nearest to p, and its parameter t in [0, 1].
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p, float& t);
// The nearest points between segments p1-q1 and p2-q2.
void ClosestBetweenSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& onFirst, Vector3& onSecond);
// Signed distance from a point in a box's own frame to the box.
float BoxSignedDistance(Vector3 local, Vector3 halfExtents);

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t, Vector3& normal);
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 capA, Vector3 capB, float radius, float& t,
                Vector3& normal);
// Everything in the box's own frame.
bool RayBox(Vector3 origin, Vector3 direction, Vector3 halfExtents, float& t, Vector3& normal);

} // namespace engine::shape_math
