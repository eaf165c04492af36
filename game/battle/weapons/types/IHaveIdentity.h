#pragma once

#include <string>

namespace Game::Weapons {

// Something looked up by its identifier text (a blueprint's asset name).
class IHaveIdentity {
public:
    virtual ~IHaveIdentity() = default;
    virtual const std::string& Identifier() const = 0;

protected:
    IHaveIdentity() = default;
    IHaveIdentity(const IHaveIdentity&) = default;
    IHaveIdentity& operator=(const IHaveIdentity&) = default;
};

} // namespace Game::Weapons
