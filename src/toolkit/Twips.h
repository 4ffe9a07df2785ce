#pragma once
#include <QRect>
#include <cmath>

// The model counts in twips; the screen in pixels, 15 twips each.
namespace tw {

inline constexpr int parPixel = 15;

inline int px(double twips) { return static_cast<int>(std::floor(twips / parPixel + 0.5)); }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace tw
