#pragma once

// Forward declarations of engine/math, for headers that only name its types.

namespace engine {

struct Bounds;
class CatmullRomPath;
struct Color;
class ColorUtility;
class Curves;
class Mathf;
struct Ray;
struct Rect;
class Rotations;
class Vectors;

} // namespace engine
