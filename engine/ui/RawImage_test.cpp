/*
 * Checks the dump line of a raw image as its texture, uv rectangle, colour and mask are set one
 * after another.
 */
#include "engine/ui/RawImage.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiTreeDump.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::RawImage_test {
namespace {

using testing::UiRig;

TEST(RawImage, ShowsItsTextureAndWhereOnItTheDumpSays) {
    UiRig ui;
    RectTransform* strip = UiFactory::CreateRect("Strip", ui.root());
    auto* image = strip->gameObject()->AddComponent<RawImage>();
    EXPECT_EQ(image->textureName(), "");
    image->SetTexture(Texture::Create("Heading", 2048, 64));
    EXPECT_EQ(UiTreeDump::Dump(strip->gameObject()), "Strip texture=Heading\n") << "the whole texture says nothing";
    // Only x differs from the default, yet all four numbers are printed once the rectangle is no
    // longer the whole texture.
    image->SetUvRect(Rect(0.25f, 0.0f, 1.0f, 1.0f));
    // The colour follows the uv text because RawImage writes its own parts before calling Graphic.
    image->SetColor(Color(1, 0, 0, 1));
    auto* mask = strip->gameObject()->AddComponent<RectMask2D>();
    mask->softness = Vector2Int(150, 0);
    EXPECT_EQ(UiTreeDump::Dump(strip->gameObject()),
              "Strip texture=Heading uv=(0.25, 0, 1, 1) #FF0000FF [RectMask2D softness=150,0]\n");
    // With no softness on either axis the tag stays and only its softness text goes.
    mask->softness = Vector2Int(0, 0);
    EXPECT_EQ(UiTreeDump::Dump(strip->gameObject()),
              "Strip texture=Heading uv=(0.25, 0, 1, 1) #FF0000FF [RectMask2D]\n");
}

} // namespace
} // namespace engine::RawImage_test
