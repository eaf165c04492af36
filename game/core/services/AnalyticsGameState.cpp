/*
 * Answers the analytics by looking each value up at the time of the call and keeping no copy. Use
 * stores two pointers it does not own, and Inject fills them from the DI container. SavedInt finds
 * a player container by type name and a member by JSON name, IntOf reads the number, and the
 * getters turn a miss into 0 or an empty optional. The leagues switch is read by reflection from a
 * configuration section instead.
 */
#include "game/core/services/AnalyticsGameState.h"

#include <any>

#include "game/data/config/ConfigManager.h"
#include "game/data/player/IDataContainerList.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/IReactiveValue.h"
#include "kit/reflect/Reflection.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration {
namespace {

// A saved or configured number as the member holds it: plain or reactive,
// any integer width that fits.
std::optional<int32_t> IntOf(const kit::DataMemberInfo& member, const kit::ObjectRef& object) {
    if (const kit::IReactiveValue* reactive = member.AsReactive(object)) {
        if (const auto* value = reactive->TryGet<int32_t>()) {
            return *value;
        }
        if (const auto* value = reactive->TryGet<uint32_t>()) {
            return static_cast<int32_t>(*value);
        }
        return std::nullopt;
    }
    // std::any_cast matches the exact type, so a plain member of another width, such as int64_t,
    // gives no value.
    const std::any value = member.GetValue(object);
    if (const auto* plain = std::any_cast<int32_t>(&value)) {
        return *plain;
    }
    if (const auto* plain = std::any_cast<uint32_t>(&value)) {
        return static_cast<int32_t>(*plain);
    }
    return std::nullopt;
}

} // namespace

void AnalyticsGameState::Inject(kit::DiContainer& container) {
    Use(container.TryResolve<Game::Data::IDataContainerList>(), container.TryResolve<RemoteConfig::ConfigManager>());
}

void AnalyticsGameState::Use(const Game::Data::IDataContainerList* data, RemoteConfig::ConfigManager* config) {
    _data = data;
    _config = config;
}

std::optional<int32_t> AnalyticsGameState::SavedInt(const char* containerName, const char* key) const {
    if (!_data) {
        return std::nullopt;
    }
    for (Game::Data::DataContainer* container : _data->Containers()) {
        const kit::ObjectRef object = kit::ObjectRef::Of(container);
        // Name() is compared with the bare class name: a type registered as
        // "AnalyticsStateTest.PortData" is found as "PortData".
        if (!object.Type() || object.Type()->Name() != containerName) {
            continue;
        }
        for (const kit::TypeInfo::JsonMemberRef& saved : object.Type()->JsonMembers()) {
            if (saved.member->JsonName() == key) {
                return IntOf(*saved.member, object);
            }
        }
        // The first container with the right name decides; a later one of the same name is not
        // searched when the key is missing.
        return std::nullopt;
    }
    return std::nullopt;
}

int32_t AnalyticsGameState::CurrentDioramaIndex() const {
    return SavedInt(PortContainer, PortIndexKey).value_or(0);
}

int32_t AnalyticsGameState::CurrentRank() const {
    return SavedInt(ProfileContainer, RankKey).value_or(0);
}

bool AnalyticsGameState::LeaguesActivated() const {
    // Until the configuration has finished loading, the leagues count as switched off.
    if (!_config || !_config->InitFinished()) {
        return false;
    }
    const kit::TypeInfo* type = kit::Reflection::GetTypeByFullName(LeaguesSection);
    if (!type || !type->CanCreate()) {
        return false;
    }
    const kit::ObjectRef section(_config->Get(*type), type);
    const kit::FieldInfo* field = kit::Reflection::GetObjectField(
        section, LeaguesSwitch, kit::BindingFlags::Public | kit::BindingFlags::Instance, true);
    if (!field) {
        return false;
    }
    const std::any value = field->GetValue(section);
    // The pointer form of any_cast gives null for a field that is not a bool, so the answer is
    // then false and nothing is thrown.
    const auto* on = std::any_cast<bool>(&value);
    return on && *on;
}

std::optional<int32_t> AnalyticsGameState::CurrentLeagueIndex() const {
    // Left empty when missing, so that no league stays distinct from league 0.
    return SavedInt(LeaguesContainer, LeagueIndexKey);
}

std::optional<Game::Online::LevelIdentifier> AnalyticsGameState::NextMissionLevel() const {
    return std::nullopt;
}

std::optional<int32_t> AnalyticsGameState::PlayerVehicleHp() const {
    return std::nullopt;
}

} // namespace Pellan::PellanKeltaIntegration
