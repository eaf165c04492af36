#pragma once

#include <memory>
#include <utility>

#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"

namespace Game::Weapons {

// Holds the three values it was built with. The data is owned (shared with
// whoever keeps the info); receiver and operator are only named.
class HealthOperationInfoBase : public IHealthOperationInfo {
public:
    IHealthOperationData* OperationData() const override { return _data.get(); }
    IHaveHealthPoints* Receiver() const override { return _receiver; }
    const OwnerRef& Operator() const override { return _operator; }

protected:
    HealthOperationInfoBase(std::shared_ptr<IHealthOperationData> data, IHaveHealthPoints* receiver, OwnerRef op)
        : _data(std::move(data)), _receiver(receiver), _operator(std::move(op)) {}

private:
    std::shared_ptr<IHealthOperationData> _data;
    IHaveHealthPoints* _receiver;
    OwnerRef _operator;
};

} // namespace Game::Weapons
