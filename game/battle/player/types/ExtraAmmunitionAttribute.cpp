/*
 * Passes the configured grants to the mission's lender when enabled and asks for them back when
 * disabled or disposed. Inject must come first, because without a lender both calls do nothing.
 */
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"

#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

void ExtraAmmunitionAttribute::Inject(kit::DiContainer& container) {
    _lender = container.TryResolve<IExtraAmmunitionLender>();
}

void ExtraAmmunitionAttribute::Enable() {
    // An empty list never reaches the lender.
    if (_lender && !ExtraAmmunitionDatas.empty()) {
        _lender->Lend(ExtraAmmunitionDatas);
    }
}

void ExtraAmmunitionAttribute::Disable() {
    if (_lender) {
        _lender->TakeBack();
    }
}

void ExtraAmmunitionAttribute::Dispose() {
    // The take-back must precede clearing the pointer, since Disable skips the lender once it is
    // null.
    Disable();
    _lender = nullptr;
}

void ExtraAmmunitionAttribute::Describe(kit::TypeBuilder<ExtraAmmunitionAttribute>& type) {
    using C = ExtraAmmunitionAttribute;
    type.Name("Game.Player.ExtraAmmunitionAttribute").Base<VehicleMissionAttribute>();
    // The type is derived from the class, so the setter discards the text that was read.
    type.Property(
            "AttributeType",
            [](const C& attribute) {
                return kit::EnumOf<VehicleAttributeType>().ToText(static_cast<uint64_t>(attribute.AttributeType()));
            },
            [](C&, std::string) {})
        .Json("type");
    type.Field("ExtraAmmunitionDatas", &C::ExtraAmmunitionDatas).Json("extra_ammo");
}

} // namespace Game::Player

KIT_REGISTER_TYPE(Game::Player::ExtraAmmunitionAttribute)
