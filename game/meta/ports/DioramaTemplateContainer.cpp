/*
 * Reads the authored port scenes from JSON and answers lookups by id and by random pool. FromJson
 * checks the text as a whole: one bad template empties the list and marks the container damaged,
 * while the not-ready diorama is always left with at least one building. LoadShipped feeds it the
 * packaged text, or an empty list when the resource is missing. The random pool is worked out on
 * the first request and kept.
 */
#include "game/meta/ports/DioramaTemplateContainer.h"

#include <memory>

#include "engine/device/Resources.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

namespace {

constexpr size_t MinBuildingsForPool = 7;
constexpr size_t FallbackPoolSize = 25;

// One building with the default position and size, because a template must never have an empty
// building list.
DioramaTemplate BuiltInNotReady() {
    DioramaTemplate diorama;
    diorama.TemplateId = -1;
    DioramaBuildingTemplate fog;
    fog.Name = "NotReady";
    diorama.Buildings = {fog};
    return diorama;
}

} // namespace

void DioramaBuildingTemplate::Describe(kit::TypeBuilder<DioramaBuildingTemplate>& type) {
    type.Name("Game.Meta.DioramaBuildingTemplate");
    type.Field("Name", &DioramaBuildingTemplate::Name).Json("Name");
    type.Field("Position", &DioramaBuildingTemplate::Position).Json("Position");
    type.Field("Size", &DioramaBuildingTemplate::Size).Json("Size");
}

void DioramaTemplate::Describe(kit::TypeBuilder<DioramaTemplate>& type) {
    type.Name("Game.Meta.DioramaTemplate");
    type.Field("TemplateId", &DioramaTemplate::TemplateId).Json("TemplateId");
    type.Field("Buildings", &DioramaTemplate::Buildings).Json("Buildings");
}

void DioramaTemplateContainer::Describe(kit::TypeBuilder<DioramaTemplateContainer>& type) {
    type.Name("Game.Meta.DioramaTemplateContainer");
    type.Field("_dioramas", &DioramaTemplateContainer::_dioramas).Json("_dioramas");
    type.Field("_notReadyDiorama", &DioramaTemplateContainer::_notReadyDiorama).Json("_notReadyDiorama");
}

DioramaTemplateContainer DioramaTemplateContainer::FromJson(std::string_view text) {
    DioramaTemplateContainer container;
    // Set before reading, so there is a not-ready diorama even when the text fails to parse or
    // does not mention one.
    container._notReadyDiorama = BuiltInNotReady();
    const kit::JsonResult result = kit::Json::Populate(text, container, {"DioramaTemplateContainer"});
    bool damaged = !result;
    if (!damaged) {
        for (const DioramaTemplate& diorama : container._dioramas) {
            if (diorama.Buildings.empty()) {
                kit::Log::Error("DioramaTemplateContainer: template " + std::to_string(diorama.TemplateId) +
                                " has no buildings; every port shows the not-ready diorama");
                damaged = true;
                break;
            }
        }
    }
    // The text may itself supply a not-ready diorama with no buildings, which would break the rule
    // that each template has one.
    if (container._notReadyDiorama.Buildings.empty()) {
        container._notReadyDiorama = BuiltInNotReady();
    }
    if (damaged) {
        // Drops the good templates too, so FindTemplate returns null for any id.
        container._dioramas.clear();
        container._damaged = true;
    }
    return container;
}

DioramaTemplateContainer DioramaTemplateContainer::LoadShipped() {
    // The store logs a missing resource itself.
    if (std::shared_ptr<const engine::TextAsset> asset = engine::Resources::LoadText("DioramaTemplateContainer")) {
        return FromJson(asset->text);
    }
    // An empty list is valid to FromJson, so the damaged mark has to be set by hand here.
    DioramaTemplateContainer container = FromJson(R"({"_dioramas":[]})");
    container._damaged = true;
    return container;
}

// The pointer leads into _dioramas and is good only while that list is unchanged.
const DioramaTemplate* DioramaTemplateContainer::FindTemplate(int32_t templateId) const {
    for (const DioramaTemplate& diorama : _dioramas) {
        if (diorama.TemplateId == templateId) {
            return &diorama;
        }
    }
    return nullptr;
}

const std::vector<DioramaTemplate>& DioramaTemplateContainer::GetRandomPool() const {
    if (!_randomPoolBuilt) {
        // The pool holds copies, so later changes to _dioramas do not reach it.
        _randomPoolBuilt = true;
        for (const DioramaTemplate& diorama : _dioramas) {
            if (diorama.Buildings.size() >= MinBuildingsForPool) {
                _randomPool.push_back(diorama);
            }
        }
        if (_randomPool.empty()) {
            // With 40 templates this starts at 15 and takes 15 to 39; with 10 it starts at 0,
            // which also keeps the unsigned subtraction from wrapping.
            const size_t first = _dioramas.size() > FallbackPoolSize ? _dioramas.size() - FallbackPoolSize : 0;
            _randomPool.assign(_dioramas.begin() + static_cast<std::ptrdiff_t>(first), _dioramas.end());
        }
    }
    return _randomPool;
}

} // namespace Game::Meta
