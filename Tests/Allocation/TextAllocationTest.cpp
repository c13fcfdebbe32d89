/*
 * Checks that drawing text costs what can be seen of it and not what the string holds. The fixture
 * writes a sample font and loads it, and the tests compare allocation counts, primitives and
 * uploaded bytes between frames. Buffers have to be warmed up by earlier frames before a count
 * means anything, so the allocation tests draw first and read the counter afterwards. The last
 * test repeats the idea through the whole game, with a very long player name.
 */
#include "Core/Render/Fonts/BMFont.h"
#include "Game/Menus/Profiles/ProfilesDialog.h"
#include "Tests/Allocation/AllocationCounter.h"
#include "Tests/Core/Render/SampleFiles.h"
#include "Tests/Support/ContentFolder.h"
#include "Tests/Support/GameDriver.h"
#include "Tests/Support/TestRenderer.h"

namespace render {
namespace {

class TextAllocation : public testing::Test {
protected:
    void SetUp() override {
        WriteSampleFont(mContent);
        ASSERT_EQ(BMFont::Acquire(mRenderer.GetRender(), u"fonts/sample", 0.0f, mFont), LFResultEnum::Ok);
    }

    /// In the sample font, whose lines are 16 high and whose 'a' and 'b' lie on two pages.
    test::TestRenderer::Drawing Draw(std::u16string_view text) const {
        // The view is captured by value but not the letters it points at, so the caller's string
        // has to outlive the returned drawing.
        return [=, this](Graphics& graphics) {
            graphics.SetFont(mFont.Get());
            graphics.DrawText(text);
        };
    }

    const test::ContentFolder mContent;
    const test::TestRenderer mRenderer;
    resource::ResourceHandle<BMFont> mFont;
};

TEST_F(TextAllocation, ASteadyFrameOfWrappedTextOnSeveralPagesAllocatesNothing) {
    std::u16string text;
    for (int line = 0; line < 500; ++line) {
        text += u"aa ab\n";
    }
    const test::TestRenderer::Drawing scene = [&](Graphics& graphics) {
        graphics.SetFont(mFont.Get());
        auto draw = graphics.DrawText(text);
        draw.settings.wrapWidth = 20.0f;
        // Squeezed, so that all its 1000 lines reach the target.
        draw.Transform2D(0.0f, 20.0f).Scale(1.0f, 0.04f);
    };

    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        // Each "aa ab" wraps at the blank into two lines, which gives the 1000 lines; its 4
        // letters make 500 * 4 = 2000 quads, and 4000 primitives at two triangles each. The exact
        // count proves that nothing was cut away.
        ASSERT_EQ(mRenderer.Record(scene).PrimitiveCount(), 4000U);
    }
    const std::size_t warm = test::AllocationCount();
    ASSERT_EQ(mRenderer.DrawFrame(scene), LFResultEnum::Ok);
    EXPECT_EQ(test::AllocationCount(), warm);
}

TEST_F(TextAllocation, ATextOfMillionsOfLettersCostsAFrameNoMoreThanTheScreenfulItShows) {
    std::u16string column;
    for (int line = 0; line < 600'000; ++line) {
        column += u"ab\n";
    }
    const struct {
        const char* name;
        std::u16string text;
        std::size_t screenfulLength;
    } cases[] = {
        {"one line", std::u16string(2'000'000, u'a'), 2000},
        {"many lines", column, 3 * 100},
    };
    for (const auto& [name, text, screenfulLength] : cases) {
        const test::TestRenderer::Drawing screenful = Draw(std::u16string_view(text).substr(0, screenfulLength));
        const test::TestRenderer::Drawing whole = Draw(text);
        const test::RecordedFrame shown = mRenderer.Record(screenful);
        for (int warmUp = 0; warmUp < 3; ++warmUp) {
            // Warming up with the short text alone leaves the long one to show its own cost in the
            // first frame that draws it.
            ASSERT_EQ(mRenderer.DrawFrame(screenful), LFResultEnum::Ok);
        }

        // Beyond the screenful the text costs only its own line records.
        TextSize size;
        std::size_t before = test::AllocationCount();
        // A layout that only measures gives the number of allocations the line records take, and
        // drawing the whole text may add none to it.
        ASSERT_EQ(mFont->LayoutText(nullptr, nullptr, text, {}, &size), LFResultEnum::Ok);
        const std::size_t layoutAllocations = test::AllocationCount() - before;
        before = test::AllocationCount();
        ASSERT_EQ(mRenderer.DrawFrame(whole), LFResultEnum::Ok);
        EXPECT_EQ(test::AllocationCount() - before, layoutAllocations) << name;

        const test::RecordedFrame& frame = mRenderer.Record(whole);
        EXPECT_EQ(frame.PrimitiveCount(), shown.PrimitiveCount()) << name;
        EXPECT_EQ(frame.uploadedBufferBytes, shown.uploadedBufferBytes) << name;
    }
}

TEST(TextAllocationInGame, APlayerNamedByAMillionLettersCostsTheMenuAndThePlayersDialogOnlyWhatTheyShow) {
    // Of the menu and of the dialog, with the name on both; from 400 letters on it runs past both edges.
    const auto uploads = [](std::size_t letters) {
        const std::string name(letters, 'a');
        test::GameDriver game;
        game.GetAppData().Write(test::GameDriver::kProfilesFile, "<Profiles currentProfile='" + name +
                                                                     "'><Profile name='Anna'/><Profile name='" + name +
                                                                     "'/></Profiles>");
        game.StartInMenu();
        const std::size_t menu = game.GetDevice().LastFrame().uploadedBufferBytes;
        game.ClickLayer(u"main_menu", u"buttons/profile/in");
        game.WaitFor<ProfilesDialog>();
        return std::pair(menu, game.GetDevice().LastFrame().uploadedBufferBytes);
    };
    const auto whole = uploads(1'000'000);
    const auto screenful = uploads(400);
    // Both pairs hold the bytes of the menu and of the dialog, so 1,000,000 letters must upload
    // exactly as much as 400 in either place.
    EXPECT_EQ(whole, screenful);
    // The name is drawn at all.
    const auto single = uploads(1);
    EXPECT_GT(screenful.first, single.first);
    EXPECT_GT(screenful.second, single.second);
}

} // namespace
} // namespace render
