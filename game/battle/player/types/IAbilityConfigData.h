#pragma once

namespace Game::Player {

// An ability's own settings from the remote configuration, handed to the
// ability with each use; every ability kind reads its own record class.
class IAbilityConfigData {
public:
    virtual ~IAbilityConfigData() = default;

protected:
    IAbilityConfigData() = default;
    IAbilityConfigData(const IAbilityConfigData&) = default;
    IAbilityConfigData& operator=(const IAbilityConfigData&) = default;
};

} // namespace Game::Player
