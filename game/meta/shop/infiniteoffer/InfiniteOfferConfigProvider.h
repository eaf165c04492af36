#pragma once

#include <optional>
#include <vector>

#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "kit/di/DiFwd.h"
#include "kit/dotnet/DateTime.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Online {
class ITimeProvider;
} // namespace Game::Online

namespace Game::Shop {

class InfiniteOfferEventCoordinator;

// The calendar's answer: a special event between its first and last day (its
// calendar entry active), else the regular offer. The event sections are
// asked of the configuration on every call and never kept.
class InfiniteOfferConfigProvider final : public IInfiniteOfferConfigProvider {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;

    // The sections of every infinite offer event, in the order they are searched.
    enum class Section { Regular, VeteransDay };
    static constexpr Section EventSections[] = {Section::Regular, Section::VeteransDay};

    void Inject(kit::DiContainer& container);

    IInfiniteOfferConfig* GetCurrentEventConfig() override;
    IInfiniteOfferConfig* GetNextSpecialEvent() override;
    // The config's calendar entry has a first and a last day and now lies
    // between them, both included.
    bool IsWithinEventTimeRange(kit::DateTime now, const IInfiniteOfferConfig& config) const;
    // That section of the configuration; null (logged) when the
    // configuration cannot hand it out.
    IInfiniteOfferConfig* GetConfigInstance(Section section) const { return FetchSection(_config, section); }
    // The same of a given configuration (the newest when null).
    static IInfiniteOfferConfig* FetchSection(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config,
                                              Section section);

private:
    const Online::ITimeProvider* _timeProvider = nullptr;
    const InfiniteOfferEventCoordinator* _coordinator = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
};

} // namespace Game::Shop
