#pragma once
#include <QRect>
#include <cmath>

// The model counts in twips; the screen in pixels, 15 twips each.
namespace tw {

inline constexpr int parPixel = 15;

// Whole pixels; values past the range of int (or NaN) are held at its edge instead of being
// undefined.
inline int px(double twips)
{
    constexpr double edge = 2147483520.0;  // the largest float below 2^31
    const double p = std::floor(twips / parPixel + 0.5);
    if (!(p >= -edge))
        return static_cast<int>(-edge);
    return static_cast<int>(p <= edge ? p : edge);
}
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace tw
