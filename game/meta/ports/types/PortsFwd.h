#pragma once

// Forward declarations of the vocabulary in game/meta/ports/types, for headers that only name its types.

namespace Game::Meta {

class IPortsManager;

} // namespace Game::Meta
