#pragma once

namespace Game {

// The plane hunt's clock has run out: the level ends as won. Declared in the
// mission container by the bonus levels' installer.
struct PlaneHuntLevelFinishRequest {};

} // namespace Game
