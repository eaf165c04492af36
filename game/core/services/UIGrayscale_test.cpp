/*
 * Checks what the grayscale and blur effects write into the mesh of a real UI image, and that both
 * can work on one graphic. Each test adds the components to the fixture's image, changes a value
 * and reads the rebuilt triangles through Mesh.
 */
#include "game/core/services/UIGrayscale.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/testing/UiRig.h"
#include "game/core/services/GraphicMesh.h"
#include "game/core/services/SharedUIMaterial.h"
#include "game/core/services/SpritePacking.h"
#include "game/core/services/UIBlurHandler.h"
#include "game/core/services/UIEffectsHelper.h"
#include "kit/core/Log.h"

namespace Game::Core::UIGrayscale_test {
namespace {

class MeshEffectTest : public ::testing::Test {
protected:
    engine::testing::UiRig rig;
    // Created under the rig's root, so the rig has to be declared before it.
    engine::Image* image = engine::UiFactory::CreateImage("Icon", rig.root());

    const GraphicMesh& Mesh() const { return GraphicMesh::Of(*image); }
    // Packing is kept in static state, so it is cleared to keep one test's packed sprite out of
    // the next.
    ~MeshEffectTest() override { SpritePacking::Clear(); }
};

TEST_F(MeshEffectTest, GrayscaleWritesItsValuesIntoTheSecondChannel) {
    auto* effect = image->gameObject()->AddComponent<UIGrayscale>();
    EXPECT_EQ(Mesh().material.Get(), SharedUIMaterial::GetButtonEffectsMaterial());
    EXPECT_EQ(Mesh().material->shader()->name(), "Custom/UI/ButtonShader");

    effect->SetSaturationAmount(1.0f); // an unlocked item
    effect->SetBrightnessAmount(0.5f);
    // A quad is two triangles of three vertices. ASSERT stops here on an empty mesh, which would
    // let the loop below pass without checking anything.
    ASSERT_EQ(Mesh().Triangles().size(), 6u);
    for (const UIVertex& v : Mesh().Triangles()) {
        EXPECT_EQ(v.uv1, engine::Vector4(1.0f, 0.5f, 0.0f, 0.0f));
    }
}

TEST_F(MeshEffectTest, ADisabledGrayscaleWritesItsOffValues) {
    auto* effect = image->gameObject()->AddComponent<UIGrayscale>();
    effect->SetSaturationAmount(0.7f);
    effect->SetBrightnessAmount(2.0f);
    // No setter follows, so disabling must itself bring the mesh up to date.
    effect->SetEnabled(false);
    EXPECT_FLOAT_EQ(effect->EffectAmount(), 0.0f);
    EXPECT_FLOAT_EQ(effect->BrightnessAmount(), 1.0f);
    for (const UIVertex& v : Mesh().Triangles()) {
        EXPECT_EQ(v.uv1, engine::Vector4(0.0f, 1.0f, 0.0f, 0.0f));
    }
}

TEST_F(MeshEffectTest, BlurReadsTheAtlasSizeAndWarnsForUnpackedSprites) {
    auto* sprite = engine::Object::Create<engine::Sprite>("button", engine::Vector2(64, 64));
    image->SetSprite(sprite);
    auto* effect = image->gameObject()->AddComponent<UIBlurHandler>();
    EXPECT_EQ(Mesh().material.Get(), SharedUIMaterial::GetUIBlurMaterial());

    kit::LogCapture log;
    effect->SetEffectAmount(0.3f);
    effect->SetEffectAmount(0.4f);
    EXPECT_EQ(log.CountContaining("Sprite was not packed."), 2u); // at every rebuild
    // No rebuild has seen a packed sprite yet, so the size is still its initial zero.
    EXPECT_EQ(effect->AtlasSize(), engine::Vector2(0.0f));

    SpritePacking::Pack(sprite, engine::Texture::Create("UiAtlas", 2048, 1024));
    // The size is read during a rebuild, and this change of amount causes the one that finds the
    // new atlas.
    effect->SetEffectAmount(0.5f);
    for (const UIVertex& v : Mesh().Triangles()) {
        EXPECT_FLOAT_EQ(v.uv0.z, 0.5f);
        EXPECT_FLOAT_EQ(v.uv0.w, 0.0f);
        EXPECT_EQ(v.uv2, engine::Vector4(2048.0f, 1024.0f, 0.0f, 0.0f));
    }
    // The sprite coordinates stay in the first two components.
    EXPECT_EQ(engine::Vector2(Mesh().Triangles()[2].uv0), engine::Vector2(1.0f, 1.0f));
}

TEST_F(MeshEffectTest, TwoEffectsOnOneGraphicBothWriteAndShareOneVertexPool) {
    image->gameObject()->AddComponent<UIGrayscale>()->SetSaturationAmount(1.0f);
    auto* blur = image->gameObject()->AddComponent<UIBlurHandler>();
    kit::LogCapture log; // the blur's sprite is not packed
    blur->SetEffectAmount(0.25f);
    const UIVertex& v = Mesh().Triangles().front();
    // The blur's rebuild keeps the saturation, because the two effects write different channels.
    EXPECT_FLOAT_EQ(v.uv1.x, 1.0f);
    EXPECT_FLOAT_EQ(v.uv0.z, 0.25f);
    // Lists go back after each rebuild: the pool holds one idle list.
    EXPECT_EQ(UIEffectsHelper::VertexListPool().Count(), 1);
}

} // namespace
} // namespace Game::Core::UIGrayscale_test
