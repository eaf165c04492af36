/*
 * Sets the component's own game object active or inactive as asked.
 */
#include "game/battle/hud/indicators/TorpedoViewController.h"

#include "engine/scene/GameObject.h"

void TorpedoViewController::SetVisibility(bool status) {
    gameObject()->SetActive(status);
}
