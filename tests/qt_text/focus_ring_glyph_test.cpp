// The focus ring beside the numbers as the toolkit's real glyphs draw them,
// whose pixels lie where the stand-in's boxes do not quite reach.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "qt_text/qt_text_source.h"
#include "render/covered_glyphs.h"

namespace zandvonk::test_support {
namespace {

class FocusRingOverRealGlyphs : public ::testing::TestWithParam<uint32_t> {
protected:
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "qt_focus_ring_tests";
            static char* argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);  // lives for the whole test program
        }
    }
};

// 200 boards from seed 31000, in four ranges.
constexpr uint32_t FirstSeed = 31000;
constexpr uint32_t BoardsPerRange = 50;

TEST_P(FocusRingOverRealGlyphs, LeavesEveryPixelOfTheCellsNumberOrIcon) {
    const uint32_t firstSeed = FirstSeed + GetParam() * BoardsPerRange;
    const QtTextSource text;
    EXPECT_TRUE(NoneCovered(CountCoveredGlyphs(firstSeed, BoardsPerRange, text)));
}

INSTANTIATE_TEST_SUITE_P(SeedRanges, FocusRingOverRealGlyphs,
                         ::testing::Range(uint32_t{0}, uint32_t{4}));

}  // namespace
}  // namespace zandvonk::test_support
