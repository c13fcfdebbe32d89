/*
 * Draws through the OpenGL backend and compares the finished pixels with pictures computed in
 * plain code, so rasterising, filtering, blending, texture loading and shader translation are
 * judged by their result. A test draws inside a Shoot call, builds the expected picture by pasting
 * onto a blank one, and lets LooksLike compare the two. The parameterised tests run twice, once
 * straight on the back buffer and once through a render target that is then drawn on the screen,
 * and expect the same picture. Tests that need files write them to a temporary content folder
 * first.
 */
#include "Core/File/FileManager.h"
#include "Core/File/ImageContainer.h"
#include "Core/Render/Buffers/Buffer.h"
#include "Core/Render/Buffers/Vertices.h"
#include "Core/Render/Fonts/BMFont.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Render/Shaders/ShaderTextured.h"
#include "Core/Render/Texture.h"
#include "Core/Resource/ResourceManager.h"
#include "Tests/Core/Render/SampleFiles.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/TestRenderer.h"

namespace render {
namespace {

using test::LooksLike;
using test::Picture;
using test::TestRenderer;

// Both sizes are odd, so the middle of the target falls inside a pixel and not between two. The
// renderer, the render targets and Blank must agree on them, or the pictures could not be
// compared.
constexpr int kWidth = 61;
constexpr int kHeight = 47;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

Picture Blank() {
    return {kWidth, kHeight};
}

// A level count above 1 is passed on while the pixels given are still those of the first level;
// the caller has to append the bytes of the smaller ones.
std::string DdsOf(const Picture& picture, std::uint32_t levels = 1) {
    return MakeDds(picture.width, picture.height, "", BytesOf(picture.pixels), levels);
}

class PixelTest : public testing::Test {
protected:
    Render& GetRender() const { return mRenderer.GetRender(); }

    Image Load(std::u16string_view name, file::ImageContainer* container = nullptr) {
        std::unique_ptr<Image> image;
        EXPECT_EQ(GetRender().LoadImage(name, container, image), LFResultEnum::Ok);
        // The function returns a value, so it cannot use ASSERT_EQ. After a failed load the test
        // goes on with an empty image instead of dereferencing null.
        return image ? *image : Image();
    }

    std::unique_ptr<RenderTargetImage> MakeTarget() {
        std::unique_ptr<RenderTargetImage> target;
        EXPECT_EQ(GetRender().CreateRenderTargetImage(kWidth, kHeight, target, Render::TargetProjection::Own),
                  LFResultEnum::Ok);
        return target;
    }

    Picture ShootAtOrigin(const Image& image) {
        return mRenderer.Shoot([&](Graphics& graphics) { graphics.DrawImage(image); });
    }

    test::ContentFolder mContent;
    TestRenderer mRenderer{TestRenderer::Backend::OpenGL, {kWidth, kHeight}};
};

enum class Target { BackBuffer, Texture };

/// What holds on the back buffer holds on a render target.
class TargetPixelTest : public PixelTest, public testing::WithParamInterface<Target> {
protected:
    // The target is as large as the screen and is drawn at the origin, so the same coordinates and
    // the same expected picture serve both cases.
    Picture Shoot(const TestRenderer::Drawing& drawing) {
        if (GetParam() == Target::BackBuffer) {
            return mRenderer.Shoot(drawing);
        }
        const std::unique_ptr<RenderTargetImage> target = MakeTarget();
        return mRenderer.Shoot([&](Graphics& screen) {
            Graphics graphics(*target);
            // A new target has no defined content, so it gets the same opaque black that the
            // expected pictures have as background.
            EXPECT_EQ(graphics.Clear(ClearFlags::Target, Color::FromArgb(0xFF000000)), LFResultEnum::Ok);
            drawing(graphics);
            screen.DrawImage(*target);
        });
    }

    /// Draws a square of two triangles with a state block of its own, which Graphics does not offer.
    void DrawSquare(Graphics& graphics, RenderState& state, const math::Rect& rect, float z, std::uint32_t color) {
        Geometry geometry;
        ASSERT_EQ(graphics.ReserveVertices(SVertexGeom::kTypeId, 4, geometry), LFResultEnum::Ok);
        const auto corners = geometry.vertices.As<SVertexGeom>();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Corners run top left, top right, bottom left, bottom right: odd indices lie on the
            // right, and 2 and 3 at the bottom. As a strip, these four make the two triangles.
            corners[i] = {rect.x + (i % 2 == 1 ? rect.width : 0), rect.y + (i >= 2 ? rect.height : 0), z, color};
        }
        Shader& shader = GetRender().GetGeometryShader();
        shader.SetProjection(&graphics.GetProjection());
        state.shader = shader.GetImpl();
        state.vertexBuffer = static_cast<VertexBufferImpl*>(geometry.vertices.buffer);
        GetRender().SetState(state, true);
        EXPECT_EQ(GetRender().Draw(PrimitiveType::TriangleStrip, geometry.vertices.first, 2), LFResultEnum::Ok);
    }
};

INSTANTIATE_TEST_SUITE_P(On, TargetPixelTest, testing::Values(Target::BackBuffer, Target::Texture),
                         [](const auto& test) { return test.param == Target::Texture ? "Texture" : "BackBuffer"; });

TEST_P(TargetPixelTest, APictureAtWholeCoordinatesEqualsItsTexelsUpright) {
    const Picture picture = Picture::Noise(23, 17);
    const Image image = mRenderer.MakeImage(picture);
    const Picture shot = Shoot([&](Graphics& graphics) {
        graphics.DrawImage(image);
        graphics.DrawImage(image).Translate2D(30, 5);
        graphics.DrawImage(image).Translate2D(-4, 35);
        // The region is 9 by 11, so at (52, 36) it ends at (61, 47), exactly in the target's last
        // corner. The picture before it hangs over the left and the bottom edge and is cut there.
        graphics.DrawImageRect(image, 3, 2, 9, 11).Translate2D(52, 36);
    });
    Picture expected = Blank().Paste(picture, 0, 0).Paste(picture, 30, 5).Paste(picture, -4, 35);
    EXPECT_TRUE(LooksLike(shot, expected.Paste(picture.Crop(3, 2, 9, 11), 52, 36)));
}

TEST_P(TargetPixelTest, AnEdgeThroughPixelCentresOwnsThemOnlyAtTheTopAndTheLeft) {
    // The rectangle spans 10.5 to 14.5, and pixel centres lie at halves. Column 10 has its centre
    // on the left edge and is filled, while column 14 has it on the right edge and is not, which
    // leaves four columns. By the same rule the rows are 20 to 22.
    const Picture shot = Shoot([](Graphics& graphics) { graphics.FillRect(10.5f, 20.5f, 4, 3); });
    EXPECT_TRUE(LooksLike(shot, Blank().Paste({4, 3, kWhite}, 10, 20)));
}

TEST_P(TargetPixelTest, APictureBetweenThePixelsIsFilteredAndClampedAtItsEdges) {
    const Image image = mRenderer.MakeImage(Picture(2, 1, kRed).Paste({1, 1, kBlue}, 1, 0));
    const Picture shot = Shoot([&](Graphics& graphics) { graphics.DrawImage(image).Translate2D(4.25f, 3); });
    // Pixel 4 samples at 4.5 - 4.25 = 0.25, before the centre of the first texel, and is clamped
    // to pure red. Pixel 5 samples at 1.25, three quarters of the way from the first centre to the
    // second: a quarter red (40) and three quarters blue (BF).
    EXPECT_TRUE(LooksLike(shot, Blank().Paste({1, 1, kRed}, 4, 3).Paste({1, 1, 0xFF4000BF}, 5, 3), 1));
}

TEST_P(TargetPixelTest, OnlyClockwiseTrianglesAreDrawn) {
    const Image image = mRenderer.MakeImage({8, 8, kRed});
    const Picture shot = Shoot([&](Graphics& graphics) {
        // One mirrored axis reverses the winding, so this picture is culled. Mirroring both axes
        // turns it back: the second one covers -8 to 0 and is then moved to (32, 12).
        graphics.DrawImage(image).Transform2D().Scale(-1, 1).Translate(20, 20);
        graphics.DrawImage(image).Transform2D().Scale(-1, -1).Translate(40, 20);
    });
    EXPECT_TRUE(LooksLike(shot, Blank().Paste({8, 8, kRed}, 32, 12)));
}

TEST_P(TargetPixelTest, BlendModesColourAndTintFollowTheirFormulas) {
    // The picture's alpha of 80 is about 0.502. For red, blending gives 200 * 0.502 + 64 * 0.498 =
    // 132 (84), and adding gives 64 + 100 = 164 (A4). The draw colour's alpha multiplies the
    // picture's, in Tint mode too, so 80 with 80 leaves about 0.252. A tint of 0 ignores the blue,
    // 0.5 mixes it in by half, and 1 replaces the picture's colour.
    const struct {
        BlendMode blend;
        ShaderMode shader;
        std::uint32_t color;
        float tint;
        std::uint32_t expected;
    } cases[] = {
        {BlendMode::Opaque, ShaderMode::Multiply, kWhite, 0, 0xFFC86400},
        {BlendMode::AlphaBlend, ShaderMode::Multiply, kWhite, 0, 0xFF84725F},
        {BlendMode::Additive, ShaderMode::Multiply, kWhite, 0, 0xFFA4B2C0},
        {BlendMode::AlphaBlend, ShaderMode::Multiply, 0x8000FFFF, 0, 0xFF307990},
        {BlendMode::AlphaBlend, ShaderMode::Tint, kBlue, 0, 0xFF84725F},
        {BlendMode::AlphaBlend, ShaderMode::Tint, kBlue, 0.5f, 0xFF52599F},
        {BlendMode::AlphaBlend, ShaderMode::Tint, 0x800000FF, 1, 0xFF3060D0},
    };
    const Image backdrop = mRenderer.MakeImage({kWidth, kHeight, 0xFF4080C0});
    const Image halfOrange = mRenderer.MakeImage({kWidth, kHeight, 0x80C86400});
    for (const auto& c : cases) {
        const Picture shot = Shoot([&](Graphics& graphics) {
            graphics.DrawImage(backdrop);
            graphics.SetBlendMode(c.blend);
            graphics.SetShaderMode(c.shader);
            graphics.SetColor(Color::FromArgb(c.color));
            graphics.SetTintAmount(c.tint);
            graphics.DrawImage(halfOrange);
        });
        // An opaque draw puts the picture's alpha into a target, which then lets the black screen through.
        const bool seeThrough = c.blend == BlendMode::Opaque && GetParam() == Target::Texture;
        // On the texture path the opaque orange is blended once more over the black screen with
        // its own alpha: C8 becomes 64, and 64 becomes 32.
        EXPECT_TRUE(LooksLike(shot, {kWidth, kHeight, seeThrough ? 0xFF643200 : c.expected}, 1));
    }
}

TEST_P(TargetPixelTest, ScissorAndDepthTestCutWhatIsDrawn) {
    const std::unique_ptr<RenderTargetImage> target = GetParam() == Target::Texture ? MakeTarget() : nullptr;
    RenderState state;
    // A null target in the state block stands for the back buffer. It has to match the Graphics
    // made below, whose Clear and projection are used for the same squares.
    state.target = target ? target->GetTexture() : nullptr;
    state.depthEnabled = true;
    state.scissorEnabled = true;
    state.scissorRect = {5, 3, 20, 10};
    const Picture shot = mRenderer.Shoot([&](Graphics& screen) {
        const auto graphics = target ? std::make_unique<Graphics>(*target) : std::make_unique<Graphics>(GetRender());
        // Depth must be cleared along with the colour, since the squares are tested against
        // whatever the depth buffer holds.
        EXPECT_EQ(graphics->Clear(ClearFlags::Target | ClearFlags::Depth, Color::FromArgb(0xFF000000)),
                  LFResultEnum::Ok);
        DrawSquare(*graphics, state, {0, 0, 15, 40}, 0.25f, kRed);
        DrawSquare(*graphics, state, {0, 0, 40, 40}, 0.75f, kGreen);
        if (target) {
            screen.DrawImage(*target);
        }
    });
    // The scissor leaves x 5 to 25 and y 3 to 13. Green comes later but lies farther away, so red
    // keeps its part, x 5 to 15.
    EXPECT_TRUE(LooksLike(shot, Blank().Paste({20, 10, kGreen}, 5, 3).Paste({10, 10, kRed}, 5, 3)));
}

TEST_F(PixelTest, AnAtlasMemberShowsExactlyItsRegion) {
    const Picture atlas = Picture::Noise(32, 16);
    mContent.Write("layout/atlas.dds", DdsOf(atlas));
    // The texture coordinates are fractions of the 32 by 16 atlas: 0.25 and 0.625 give x 8 to 20,
    // 0.25 and 0.75 give y 4 to 12. That is the declared 12 by 8, so it is drawn without scaling.
    mContent.Write("layout/layers.xml", R"(<Layers><Layer name="member" width="12" height="8" atlas="atlas"
        tu1="0.25" tu2="0.625" tv1="0.25" tv2="0.75"/></Layers>)");
    const auto layout = file::FileManager::Instance().OpenPsd(u"layout");
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(LooksLike(ShootAtOrigin(Load(u"member", layout.get())), Blank().Paste(atlas.Crop(8, 4, 12, 8), 0, 0)));
}

TEST_F(PixelTest, TextShowsItsGlyphsFromBothPagesWithKerning) {
    // Different seeds make the pages differ, so a glyph taken from the wrong page would show.
    const Picture first = Picture::Noise(16, 8, 1);
    const Picture second = Picture::Noise(16, 8, 2);
    mContent.Write("sample.fnt", kSampleFont);
    mContent.Write("first.dds", DdsOf(first));
    mContent.Write("zweite_ü.dds", DdsOf(second));
    resource::ResourceHandle<BMFont> font;
    ASSERT_EQ(BMFont::Acquire(GetRender(), u"sample", 0, font), LFResultEnum::Ok);

    const Picture shot = mRenderer.Shoot([&](Graphics& graphics) {
        graphics.SetFont(&*font);
        graphics.DrawText(u"aba");
    });
    const Picture a = first.Crop(4, 2, 8, 4);
    // 'b' starts at column 8, which the first 'a' still covers, so the pastes have to follow the
    // order of drawing.
    EXPECT_TRUE(LooksLike(shot, Blank().Paste(a, 1, 5).Paste(second.Crop(0, 0, 4, 8), 8, 0).Paste(a, 14, 5)));
}

TEST_F(PixelTest, CompressedTexturesAndFilesWithAMipCountDraw) {
    using Words = std::vector<std::uint16_t>;
    // Red over blue, two rows each; the alpha blocks make the bottom row transparent.
    const std::string colors = BytesOf(Words{0xF800, 0x001F, 0x0000, 0x5555});
    const std::string explicitAlpha = BytesOf(Words{0xFFFF, 0xFFFF, 0xFFFF, 0x0000});
    const std::string interpolatedAlpha = BytesOf(Words{0x00FF, 0x0000, 0x0000, 0x2490});
    const Picture opaque = Picture(4, 4, kRed).Paste({4, 2, kBlue}, 0, 2);
    // Where the bottom row is transparent, the expected picture is only three rows high and the
    // black background shows. Blocks cover 4 by 4 texels, so a 6 by 3 picture needs two of them,
    // and the levels of 4, 2 and 1 texels take one block each. Uncompressed, the two smaller
    // levels need 2 * 2 * 4 + 4 = 20 bytes.
    const struct {
        std::string file;
        Picture expected;
    } cases[] = {
        {MakeDds(4, 4, "DXT1", colors), opaque},
        {MakeDds(4, 4, "DXT3", explicitAlpha + colors), opaque.Crop(0, 0, 4, 3)},
        {MakeDds(4, 4, "DXT5", interpolatedAlpha + colors), opaque.Crop(0, 0, 4, 3)},
        {MakeDds(4, 4, "DXT1", colors + colors + colors, 3), opaque},
        {MakeDds(6, 3, "DXT1", colors + colors), Picture(6, 3, kRed).Paste({6, 1, kBlue}, 0, 2)},
        {DdsOf(opaque, 3) + std::string(20, '\0'), opaque},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so loading by name must read it anew and not hand
        // out the previous picture.
        mContent.Write("picture.dds", c.file);
        EXPECT_TRUE(LooksLike(ShootAtOrigin(Load(u"picture")), Blank().Paste(c.expected, 0, 0)));
    }
}

TEST_F(PixelTest, ADynamicTextureShowsWhatWasLastWritten) {
    std::unique_ptr<Texture> texture;
    ASSERT_EQ(GetRender().CreateTexture(texture), LFResultEnum::Ok);
    ASSERT_EQ(texture->CreateDynamic(9, 5), LFResultEnum::Ok);
    // The image takes over the texture, and the local pointer is null from here on; later access
    // goes through the image.
    const Image image(std::move(texture));
    for (const std::uint32_t seed : {1, 2}) {
        const Picture picture = Picture::Noise(9, 5, seed);
        Texture::LockedPixels locked;
        ASSERT_EQ(image.GetTexture()->Lock(locked), LFResultEnum::Ok);
        // Equal counts mean that the rows have no padding between them, which is what allows the
        // single copy of all pixels.
        ASSERT_EQ(locked.pixelCount, picture.pixels.size());
        std::copy(picture.pixels.begin(), picture.pixels.end(), static_cast<std::uint32_t*>(locked.bits));
        ASSERT_EQ(image.GetTexture()->Unlock(), LFResultEnum::Ok);
        EXPECT_TRUE(LooksLike(ShootAtOrigin(image), Blank().Paste(picture, 0, 0)));
    }
    Texture::LockedPixels locked;
    // Only textures made with CreateDynamic can be locked; one made from a picture has to refuse.
    EXPECT_EQ(mRenderer.MakeImage(Blank()).GetTexture()->Lock(locked), LFResultEnum::Failure);
}

TEST_F(PixelTest, AShaderLoadedByNameIsCompiledAndLinkedBySemantic) {
    // The stages list their values in different orders, under different names and with different widths.
    mContent.Write("swapVS.hlsl", R"(
        float4x4 Proj;
        void vertex_shader(float2 uv : TEXCOORD0, float4 position : POSITION, out float4 wide : TEXCOORD3,
                           out float4 clip : POSITION, out float one : TEXCOORD0) {
            clip = mul(position, Proj);
            wide = float4(uv, 7, 7);
            one = 1;
        })");
    mContent.Write("swapPS.hlsl", R"(
        sampler2D TextureSampler;
        float4 pixel_shader(float alpha : TEXCOORD0, float2 at : TEXCOORD3) : COLOR0 {
            return float4(tex2D(TextureSampler, at).bgr, alpha);
        })");
    // The name "swap" leads to swapVS.hlsl and swapPS.hlsl. The shader needs its renderer before
    // Load, which compiles both stages.
    const auto shader = resource::ResourceManager::Instance().Get<ShaderTextured>(u"swap");
    shader->SetRender(GetRender());
    ASSERT_EQ(shader->Load(), LFResultEnum::Ok);

    const Image image = mRenderer.MakeImage(Picture(6, 4, kRed).Paste({3, 2, kGreen}, 0, 0));
    const Picture shot = mRenderer.Shoot([&](Graphics& graphics) {
        graphics.SetShader(&*shader);
        graphics.DrawImage(image).Translate2D(2, 1);
    });
    // The pixel stage swaps red and blue, so the red picture turns blue while its green corner
    // stays. If values were linked by position, not by semantic, coordinates and alpha would be
    // mixed up.
    EXPECT_TRUE(LooksLike(shot, Blank().Paste({6, 4, kBlue}, 2, 1).Paste({3, 2, kGreen}, 2, 1)));
}

TEST_F(PixelTest, ABackBufferOfAnotherSizeIsStretchedOverTheWindowAndPicturesSurviveTheSwitch) {
    const Picture picture = Picture::Noise(23, 17);
    const Image noise = mRenderer.MakeImage(picture);
    const Image red = mRenderer.MakeImage({20, 10, kRed});
    // Takes the back buffer to a multiple of the window's size. The preparation has to come before
    // the switch, and a failed assertion leaves only this lambda, not the test.
    const auto switchTo = [this](std::uint32_t scale) {
        RenderInitParam param;
        param.width = kWidth * scale;
        param.height = kHeight * scale;
        ASSERT_EQ(GetRender().PrepareSwitchScreenMode(), LFResultEnum::Ok);
        ASSERT_EQ(GetRender().SwitchScreenMode(param), LFResultEnum::Ok);
    };
    switchTo(2);
    // The back buffer is twice as large but the shot keeps the window's size, so 20 by 10 shrinks
    // to 10 by 5.
    EXPECT_TRUE(LooksLike(ShootAtOrigin(red), Blank().Paste({10, 5, kRed}, 0, 0), 1));
    switchTo(1);
    // The noise picture was made before both switches and must come back texel for texel, which
    // also shows that the first size is fully restored.
    EXPECT_TRUE(LooksLike(ShootAtOrigin(noise), Blank().Paste(picture, 0, 0)));
}

TEST(FullSizePixelTest, ABackdropEqualsItsTexelsToTheLastCorner) {
    // Without a size the renderer uses its default, which has to be the picture's 1366 by 768.
    // Over that width, even a small error in scale would add up to a visible shift at the far
    // corner.
    const TestRenderer renderer(TestRenderer::Backend::OpenGL);
    const Picture picture = Picture::Noise(1366, 768);
    const Image image = renderer.MakeImage(picture);
    EXPECT_TRUE(LooksLike(renderer.Shoot([&](Graphics& graphics) { graphics.DrawImage(image); }), picture));
}

} // namespace
} // namespace render
