/*
 * Makes the hidden marker material and hands it out in a shared wrapper, kept as a service of the
 * current main loop so that callers on one loop share one material. Installing the wrapper binds
 * that same instance, which the zone handler later resolves to dress its boxes.
 */
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"

namespace Game::Weapons {
namespace {

// The shipped wrapper of one engine.
class ShippedWrapper final : public kit::LoopService {
public:
    explicit ShippedWrapper(kit::MainLoop&) {}
    std::shared_ptr<PrecisionZoneShaderWrapper> wrapper;
};

std::shared_ptr<PrecisionZoneShaderWrapper> MakeShipped() {
    engine::Shader* shader = engine::Shader::Create(PrecisionZoneShaderWrapper::ShaderName,
                                                    {PrecisionZoneShaderWrapper::GlowProperty});
    engine::Material* material = engine::Material::Create(shader);
    material->SetName("PrecisionZone");
    material->SetFloat(PrecisionZoneShaderWrapper::GlowProperty, PrecisionZoneShaderWrapper::HiddenGlow);
    return std::make_shared<PrecisionZoneShaderWrapper>(material);
}

} // namespace

PrecisionZoneShaderWrapper::PrecisionZoneShaderWrapper(engine::Material* precisionZoneShader)
    : _precisionZoneShader(precisionZoneShader) {}

std::shared_ptr<PrecisionZoneShaderWrapper> PrecisionZoneShaderWrapper::Shipped() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    if (loop == nullptr) {
        // With no loop there is nowhere to keep the wrapper, so two such calls give two separate
        // materials.
        return MakeShipped();
    }
    ShippedWrapper& shipped = loop->Service<ShippedWrapper>();
    // The material is an engine asset: made again should it have gone.
    if (!shipped.wrapper || shipped.wrapper->PrecisionZoneShader() == nullptr) {
        shipped.wrapper = MakeShipped();
    }
    return shipped.wrapper;
}

void PrecisionZoneShaderWrapper::InstallBindings(kit::DiContainer& container) {
    // shared_from_this needs a wrapper already owned by a shared_ptr, as MakeShipped's is;
    // otherwise it throws std::bad_weak_ptr. The captured pointer keeps the wrapper alive as long
    // as the binding holds it.
    container.Bind<PrecisionZoneShaderWrapper>().FromMethod([self = shared_from_this()] { return self; }).AsSingle();
}

} // namespace Game::Weapons
