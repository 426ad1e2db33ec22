// UiRect: an axis-aligned rectangle in canvas units (x right, y up). Depends on core math
// (and brings in the template field readers the interface components use).
#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/resources/Fields.h"

namespace engine {

struct UiRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool Overlaps(const UiRect& o) const {
        return xMin < o.xMax && o.xMin < xMax && yMin < o.yMax && o.yMin < yMax;
    }
    UiRect Intersect(const UiRect& o) const {
        UiRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
                 std::min(yMax, o.yMax)};
        if (r.xMax < r.xMin) r.xMax = r.xMin;
        if (r.yMax < r.yMin) r.yMax = r.yMin;
        return r;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace engine
