// Fonts open for the sizes in use, and a size's fallback faces (Chinese, Japanese and Korean;
// Thai) only when a text needs their glyphs.
#include <gtest/gtest.h>

#include "engine/render/sdl/SdlFonts.h"

namespace engine {
namespace {

TEST(LazyFontsTest, ASizeOpensOneFaceAndAFallbackOnlyForGlyphsItLacks) {
    SdlFonts& fonts = SdlFonts::Get();
    if (!fonts.Available() || fonts.FoundFonts().size() < 3) GTEST_SKIP() << "fonts missing";
    // Sizes no other test of this process draws.
    const int before = fonts.OpenFaces();
    fonts.Measure("Cash 1.25K", 97, false, false, 500);
    EXPECT_EQ(fonts.OpenFaces(), before + 1) << "a Latin label opens the first face alone";
    fonts.Measure("Cash 2.5K", 97, false, false, 500);
    EXPECT_EQ(fonts.OpenFaces(), before + 1) << "the size stays open";
    fonts.Measure("\xE7\x8E\xB0\xE9\x87\x91", 97, false, false, 500);  // Chinese: cash
    EXPECT_EQ(fonts.OpenFaces(), before + 2) << "the Chinese face opens when needed";
    fonts.Measure("\xE0\xB9\x80\xE0\xB8\x87\xE0\xB8\xB4\xE0\xB8\x99", 98, true, false,
                  500);  // Thai
    EXPECT_EQ(fonts.OpenFaces(), before + 5) << "a Thai label at a new size: first, Chinese, Thai";
}

}  // namespace
}  // namespace engine
