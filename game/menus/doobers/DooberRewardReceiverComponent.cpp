/*
 * Gives the landing point as the x and y of the transform's position, dropping the depth.
 */
#include "game/menus/doobers/DooberRewardReceiverComponent.h"

#include "engine/scene/Transform.h"

namespace Game::Menus {

engine::Vector2 DooberRewardReceiverComponent::ScreenPosition() const {
    const engine::Vector3 position = transform()->position();
    return {position.x, position.y};
}

} // namespace Game::Menus
