// PlayerScreens: the window sizes players use, for tests that run at each: the phone-shaped
// window, a narrow phone, a tablet, and laptop and desktop screens in landscape.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace catline::test {

struct ScreenSize {
    int width = 540;
    int height = 960;
};

inline void PrintTo(const ScreenSize& size, std::ostream* os) {
    *os << size.width << "x" << size.height;
}

inline std::string ScreenName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

inline const std::vector<ScreenSize>& PlayerScreens() {
    static const std::vector<ScreenSize> sizes = {{540, 960},  {400, 980},  {768, 1024},
                                                  {1280, 720}, {1366, 768}, {1920, 1080}};
    return sizes;
}

}  // namespace catline::test
