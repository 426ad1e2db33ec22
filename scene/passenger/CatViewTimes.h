// CatViewTimes: how long a passenger cat's short moves take, shared by its walks and its seat.
#pragma once

namespace catline {

inline constexpr float kCatTurnTime = 0.3f;
inline constexpr float kCatSitTime = 0.2f;
inline constexpr float kCatStairTime = 2.0f;

}  // namespace catline
