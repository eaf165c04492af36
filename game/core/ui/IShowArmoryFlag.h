#pragma once

namespace Game::Core {

// The never-saved armory flag the screen flow reads and clears on the title
// screen. The player data keeps it (TransientData::ShowArmory) and answers
// this once it has loaded; the screen manager sits below the player data, so
// it finds the flag through this in its container.
class IShowArmoryFlag {
public:
    virtual ~IShowArmoryFlag() = default;

    virtual bool& ShowArmoryFlag() = 0;

protected:
    IShowArmoryFlag() = default;
    IShowArmoryFlag(const IShowArmoryFlag&) = default;
    IShowArmoryFlag& operator=(const IShowArmoryFlag&) = default;
};

} // namespace Game::Core
