/*
 * Checks where the game's picture lands on monitors of different sizes. Each table row gives the
 * monitor, the visible width in game units and the pixels that width fills. PixelOf maps game
 * points to pixels from that row alone, so a screenshot and a mouse press can both be held against
 * the running game. A separate test covers the placing of a window among several monitors.
 */
#include "Tests/Support/ApplicationDriver.h"
#include "Tests/Support/Sample/SampleGame.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::win32::Monitor;
using platform::win32::Point;
using platform::win32::Rect;
using platform::win32::Size;

constexpr std::uint32_t kBlack = 0xFF000000;

struct Screen {
    Size monitor;
    float visibleWidth;
    bool throughTarget;
    Rect drawn; ///< The pixels that show the game; the rest are bars.
};

// gtest calls this to print the parameter; without it a failure would show the raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.monitor.width << "x" << screen.monitor.height;
}

class ScreenTest : public testing::TestWithParam<Screen> {
protected:
    /// Where a point of the game belongs, worked out from the table alone.
    static Point PixelOf(float x, float y) {
        const Screen& screen = GetParam();
        const float left = (1024.0f - screen.visibleWidth) / 2;
        // On 1280x1024 the point (1000, 700) gives 1000 / 1024 * 1280 = 1250 and 700 / 768 * 960 +
        // 32 = 907.
        return screen.drawn.origin +
               Point{static_cast<int>((x - left) / screen.visibleWidth * static_cast<float>(screen.drawn.size.width)),
                     static_cast<int>(y / 768.0f * static_cast<float>(screen.drawn.size.height))};
    }
};

TEST_P(ScreenTest, PixelsAndThePointerLandWhereTheLayoutSays) {
    const Screen& screen = GetParam();
    ApplicationDriver driver({.monitor = screen.monitor, .device = DeviceKind::OpenGL});
    SampleGame* game = driver.Start<SampleGame>();
    ASSERT_NE(game, nullptr);
    driver.Step();
    EXPECT_EQ(game->GetVisibleArea(), (math::Rect{(1024 - screen.visibleWidth) / 2, 0, screen.visibleWidth, 768}));
    EXPECT_EQ(game->GetScreenLayout().target.has_value(), screen.throughTarget);

    const Picture picture = driver.Screenshot();
    ASSERT_EQ((Size{picture.width, picture.height}), screen.monitor);
    int misplaced = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            misplaced += (picture.At(x, y) != kBlack) != screen.drawn.Contains({x, y}) ? 1 : 0;
        }
    }
    EXPECT_EQ(misplaced, 0) << "pixels are bars where they should show the game, or the other way round";

    const auto colorAt = [&](float x, float y) { return picture.At(PixelOf(x, y).x, PixelOf(x, y).y); };
    // The inside and outside samples lie 4 units apart across an edge of the marker, about 3
    // pixels at 800x600, which leaves room for rounding.
    EXPECT_EQ(colorAt(102, 202), SampleScreen::kMarkerColor);
    EXPECT_EQ(colorAt(138, 238), SampleScreen::kMarkerColor);
    EXPECT_EQ(colorAt(98, 220), SampleScreen::kDesignColor);
    EXPECT_EQ(colorAt(120, 242), SampleScreen::kDesignColor);

    driver.GetDesktop().MoveMouse(PixelOf(1000, 700));
    driver.GetDesktop().PressButton();
    driver.Settle();
    // PixelOf cuts off the fraction, which can cost nearly one pixel; on the monitors 800 pixels
    // wide that is 1024 / 800 = 1.28 units.
    EXPECT_NEAR(game->GetScreen().pressedAt.x, 1000, 1.3);
    EXPECT_NEAR(game->GetScreen().pressedAt.y, 700, 1.3);
}

// The height stays 768 units and the width follows the monitor's shape between 1024 and 1366: 1920
// / 1080 * 768 gives 1365. Beyond that range bars fill the rest, as at 1280x1024, where 960 drawn
// rows leave 32 above and below.
INSTANTIATE_TEST_SUITE_P(Monitors, ScreenTest,
                         testing::Values(Screen{{1366, 768}, 1366, false, {{0, 0}, {1366, 768}}},
                                         Screen{{1024, 768}, 1024, false, {{0, 0}, {1024, 768}}},
                                         Screen{{1920, 1080}, 1365, true, {{0, 0}, {1920, 1080}}},
                                         Screen{{1280, 1024}, 1024, true, {{0, 32}, {1280, 960}}},
                                         Screen{{2560, 1080}, 1366, true, {{320, 0}, {1920, 1080}}},
                                         Screen{{800, 600}, 1024, false, {{0, 0}, {800, 600}}},
                                         Screen{{800, 800}, 1024, false, {{0, 100}, {800, 600}}},
                                         Screen{{1600, 768}, 1366, false, {{117, 0}, {1366, 768}}},
                                         Screen{{1200, 769}, 1198, true, {{0, 0}, {1200, 769}}}));

TEST(WindowPlacementTest, AWindowIsCentredInTheWorkAreaOfThePrimaryMonitorOrElseOfTheFirst) {
    const Size outer = app::Window::GetOuterSize({1366, 768});
    // Centring here gives x = -1900 + 50 = -1850, with 101 / 2 cut to 50, and y = 40. The second
    // work area is 20 narrower than the window, which therefore sticks out by 10 on each side, and
    // 60 higher, which puts it 30 down.
    const Monitor first{.area = {{-2000, 0}, {2000, 1200}},
                        .workArea = {{-1900, 40}, {outer.width + 101, outer.height}}};
    Monitor second{.area = {{}, {1920, 1080}}, .workArea = {{}, {outer.width - 20, outer.height + 60}}};

    // In the first pass the second monitor is not primary either, so the first in the list is
    // used.
    for (const bool secondIsPrimary : {false, true}) {
        second.primary = secondIsPrimary;
        ApplicationDriver driver;
        driver.GetDesktop().SetMonitors({first, second});
        const SampleGame* game = driver.Start<SampleGame>(SampleSettings{.windowed = true});
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GetScreenLayout().window, (Rect{secondIsPrimary ? Point{-10, 30} : Point{-1850, 40}, outer}));
        EXPECT_EQ(driver.GetDesktop().GetWindow()->client.size, (Size{1366, 768}));
    }
}

} // namespace
} // namespace test
