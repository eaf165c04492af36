#pragma once

namespace Pellan::PellanKeltaIntegration::Load {
class IInfiniteOfferConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Shop {

// Which infinite offer configuration is in force now, and which special
// event comes next. The sections are the configuration service's and live
// for the whole run.
class IInfiniteOfferConfigProvider {
public:
    virtual ~IInfiniteOfferConfigProvider() = default;

    // The special event in force, else the regular configuration; null only
    // when the configuration cannot hand its sections out (logged).
    virtual Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* GetCurrentEventConfig() = 0;
    // A special event that is active and has neither ended nor started; null
    // when there is none.
    virtual Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* GetNextSpecialEvent() = 0;

protected:
    IInfiniteOfferConfigProvider() = default;
    IInfiniteOfferConfigProvider(const IInfiniteOfferConfigProvider&) = default;
    IInfiniteOfferConfigProvider& operator=(const IInfiniteOfferConfigProvider&) = default;
};

} // namespace Game::Shop
