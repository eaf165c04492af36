#pragma once

namespace Game::Units {

// What a unit asks of the guns its ship carries: their presence makes the
// unit count as damaging, and a sinking ship that swaps its hull for a broken
// one hides them. The guns and their controller (EnemyGunsController) belong
// to the weapons, above the units.
class IEnemyGunsController {
public:
    virtual ~IEnemyGunsController() = default;

    // Switches off every gun the ship lists.
    virtual void HideAllGuns() = 0;

protected:
    IEnemyGunsController() = default;
    IEnemyGunsController(const IEnemyGunsController&) = default;
    IEnemyGunsController& operator=(const IEnemyGunsController&) = default;
};

} // namespace Game::Units
