/*
 * Fills the booster view's icon and name from the look that the view provider returns for the
 * booster's type.
 */
#include "game/meta/shop/offervariants/BoosterVariantUi.h"

#include "game/core/services/loca/LocaHelper.h"

namespace Game::Meta::Shop {

void BoosterVariantUi::InitializeWith(const BoosterVariantData& data) {
    // A provider set beforehand is kept; the shared one is fetched only while the field is empty.
    if (!_viewProvider) {
        _viewProvider = Core::UI::BoosterViewProvider::GetInstance();
    }
    if (!_viewProvider) {
        return;
    }
    const Core::UI::BoosterViewConfig config = _viewProvider->GetConfig(data.BoosterType);
    if (_icon) {
        _icon->SetSprite(_viewProvider->Icon(config));
        _icon->gameObject()->SetActive(true);
    }
    if (_nameText) {
        _nameText->SetText(Core::LocaHelper::GetText(config.titleLocKey));
    }
}

} // namespace Game::Meta::Shop
