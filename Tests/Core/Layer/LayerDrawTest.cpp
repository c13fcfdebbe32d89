/*
 * Draws small layer trees through a test renderer and checks the result by order of calls, by
 * pixels, by hit tests or by the state left on the graphics context. Traced layers append to one
 * shared string, so the order of a tree walk reads as text. Picture tests compare a shot with an
 * expected picture that is pasted together by hand. The text tests use a block font, whose draw
 * callback looks at the context in the middle of a draw. The last test needs no renderer, because
 * it only measures.
 */
#include "Core/Layer/ImageLayer.h"
#include "Core/Layer/TextLayer.h"
#include "Tests/Support/BlockFont.h"
#include "Tests/Support/TestRenderer.h"

namespace layer {
namespace {

using math::Vector3;
using test::Picture;
using test::TestRenderer;

/// Writes "(" and ")" from its hooks and its name from its content.
class Traced : public Layer {
public:
    // Both hooks are bound to this very object, so a Traced must stay at its address for as long
    // as it is drawn.
    Traced(char name, std::string& trace) : mName(name), mTrace(trace) {
        SetPreDrawHook(base::MakeDelegate(this, &Traced::Before));
        SetPostDrawHook(base::MakeDelegate(this, &Traced::After));
    }

    LFResultEnum result = LFResultEnum::Ok;

private:
    LFResultEnum Before(render::Graphics& /*graphics*/, Layer& /*layer*/) { return Write('(', LFResultEnum::Ok); }
    LFResultEnum After(render::Graphics& /*graphics*/, Layer& /*layer*/) { return Write(')', LFResultEnum::Ok); }
    LFResultEnum DrawSelf(render::Graphics& /*graphics*/) override { return Write(mName, result); }
    // The sign is written before the outcome is returned, so a layer that fails still shows up in
    // the trace.
    LFResultEnum Write(char sign, LFResultEnum outcome) {
        mTrace += sign;
        return outcome;
    }

    char mName;
    std::string& mTrace;
};

TEST(LayerDrawTest, ATreeIsDrawnParentFirstBetweenItsHooksUntilSomethingFails) {
    const TestRenderer renderer;
    std::string trace;
    Traced a('a', trace);
    Traced b('b', trace);
    Traced c('c', trace);
    Traced d('d', trace);
    a.AddChild(b);
    b.AddChild(c);
    a.AddChild(d);
    const auto draw = [&] {
        trace.clear();
        renderer.Record([&](render::Graphics& graphics) { trace += Failed(a.Draw(graphics)) ? "!" : ""; });
        return trace;
    };
    EXPECT_EQ(draw(), "(a(b(c))(d))");
    c.result = LFResultEnum::Failure;
    // c writes its name and fails, which ends the whole walk: the closing hooks of c, b and a do
    // not run, and d is not reached.
    EXPECT_EQ(draw(), "(a(b(c!");
    // c would still fail, but hiding b keeps the walk away from b's hooks and from everything
    // below it.
    b.SetVisible(false);
    EXPECT_EQ(draw(), "(a(d))");
}

TEST(LayerDrawTest, PicturesShowTheirWorldPlaceAlphaColourTintAndBlending) {
    const TestRenderer renderer(TestRenderer::Backend::OpenGL, {32, 16});
    const render::Image grey = renderer.MakeImage(Picture(4, 4, 0xFF808080));
    Layer root;
    root.SetPosition({2, 3, 0});
    root.SetScaleXY(2);
    ImageLayer tinted(&grey);
    tinted.SetTinted(true);
    tinted.SetTintAmount(1);
    tinted.SetColor({0, 1, 0, 0});
    ImageLayer added(&grey);
    added.SetAdditive(true);
    added.SetColor({1, 0, 0, 1});
    ImageLayer faded(&grey);
    faded.SetAlpha(0.5f);
    faded.SetX(6);
    ImageLayer empty;
    for (ImageLayer* layer : {&tinted, &added, &faded, &empty}) {
        root.AddChild(*layer);
    }
    const Picture shot =
        renderer.Shoot([&](render::Graphics& graphics) { EXPECT_EQ(root.Draw(graphics), LFResultEnum::Ok); });
    // Root doubles the 4 by 4 pictures and moves them to (2, 3). There the full tint gives 00FF00,
    // though its colour has an alpha of 0, and the added red puts 800000 on top: 80FF00. The faded
    // picture starts at 2 + 6 * 2 = 14 and halves 80 to 40 over black. The layer without an image
    // draws nothing and still reports Ok.
    const Picture expected =
        Picture(32, 16).Paste(Picture(8, 8, 0xFF80FF00), 2, 3).Paste(Picture(8, 8, 0xFF404040), 14, 3);
    EXPECT_TRUE(test::LooksLike(shot, expected, 1));
}

TEST(LayerDrawTest, APictureIsHitAtItsNearestSolidPixelAndBoundedByItsPresentSize) {
    const TestRenderer renderer;
    const render::Image small = renderer.MakeImage(Picture(2, 2));
    Picture dot(16, 8, 0);
    dot.At(10, 3) = 0xFFFFFFFF;
    HitTestListener listener;
    ImageLayer layer(&small);
    layer.SetHitTestListener(&listener);
    const auto hits = [&](float x, float y) {
        bool taken = false;
        return Succeeded(layer.HitTest({x, y, 0}, OnMouseMove{}, taken)) && taken;
    };
    // The point lies outside the 2 by 2 picture. The same point hits later, so the bounds have to
    // follow the new image.
    EXPECT_FALSE(hits(9.6f, 3.2f));
    layer.SetImage(std::make_unique<render::Image>(renderer.MakeImage(dot)));
    // Handing the layer the image it already owns must not destroy that image; the hits below
    // still read its pixels.
    layer.SetImage(layer.GetImage());
    EXPECT_TRUE(hits(9.6f, 3.2f));
    // Coordinates go to the nearest pixel: 9.6 becomes 10, the solid column, while 9.4 becomes 9,
    // which is transparent.
    EXPECT_FALSE(hits(9.4f, 3.2f));
}

TEST(LayerDrawTest, ATextIsDrawnWithItsLayersStateAndLeavesTheContextAsItWas) {
    const TestRenderer renderer;
    test::BlockFont font;
    test::BlockFont previousFont;
    TextLayer text(font.Handle(), u"abc");
    text.SetAlpha(0.5f);
    text.SetTinted(true);
    text.SetTintAmount(0.75f);
    int draws = 0;
    font.onDraw = [&](const render::Graphics& graphics, const render::TextLayoutSettings& settings) {
        ++draws;
        EXPECT_EQ(graphics.GetColor(), (render::Color{1, 1, 1, 0.5f}));
        EXPECT_EQ(graphics.GetTintAmount(), 0.75f);
        EXPECT_FALSE(settings.fitWidth);
    };
    renderer.Record([&](render::Graphics& graphics) {
        graphics.SetFont(&previousFont);
        // Puts the context into Explicit mode, so the tinted text has a mode to restore that
        // differs from its own.
        graphics.SetShader(nullptr);
        EXPECT_EQ(text.Draw(graphics), LFResultEnum::Ok);
        EXPECT_EQ(graphics.GetFont(), &previousFont);
        EXPECT_EQ(graphics.GetShaderMode(), render::ShaderMode::Explicit);
        EXPECT_EQ(graphics.GetColor(), render::Color{});
        EXPECT_EQ(graphics.GetTintAmount(), 0);
        EXPECT_EQ(graphics.GetTransform(), nullptr);
    });
    // The checks inside onDraw count only if it ran; without this line a text that drew nothing
    // would pass.
    EXPECT_EQ(draws, 1);
}

TEST(LayerDrawTest, ATextsBoxFollowsItsWordsAndAnchorsAndSnapsToPixels) {
    test::BlockFont font;
    TextLayer text(font.Handle(), u"ab");
    // Builds the box for "ab" first, so the later call must notice that words and anchors have
    // changed.
    text.UpdateBounds();
    text.SetText(u"abc");
    text.Center();
    text.UpdateBounds();
    EXPECT_EQ(text.GetLocalBox().min, (Vector3{-11, -5, 0}));
    EXPECT_EQ(text.GetLocalBox().max, (Vector3{10, 6, 0}));

    text.EditSettings().letterSpacing = 0.5f;
    text.SetAnchors(render::HorizontalAnchor::Right, render::VerticalAnchor::Top);
    text.SetPosition({100, 20.75f, 0});
    text.SnapToPixels();
    // The spacing leaves the text's width with a half pixel, so a whole left edge puts the right
    // anchor at 99.5. Without a width, as with the empty text below, x itself is rounded down to
    // 99.
    EXPECT_EQ(text.GetPosition(), (Vector3{99.5f, 20, 0}));

    text.SetText(u"");
    text.SnapToPixels();
    EXPECT_EQ(text.GetPosition(), (Vector3{99, 20, 0}));
}

} // namespace
} // namespace layer
