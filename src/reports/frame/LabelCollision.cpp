/*
 * Moves each new label in fixed steps until it touches no label placed before it, then records its
 * box for later labels to avoid. Earlier labels never move, so the order of calls decides which
 * label keeps its wanted place.
 */
#include "reports/frame/LabelCollision.h"

#include <cmath>

namespace fendle {

namespace {

// Closed intervals [a1, a2] and [b1, b2] meet (touching counts).
bool extentsMeet(double a1, double a2, double b1, double b2)
{
    // The third test catches b enclosing a, as [1, 5] does [2, 3], where neither end of b lies in
    // a.
    return (a1 <= b1 && b1 <= a2) || (a1 <= b2 && b2 <= a2) || (b1 <= a1 && b2 >= a2) || (b1 >= a1 && b2 <= a2);
}

}  // namespace

CJama_40::CJama_40(MeasureFn measureTextWidth, MeasureFn measureTextHeight, double travelLimit)
    : measureWidth_(std::move(measureTextWidth)), measureHeight_(std::move(measureTextHeight)),
      travelLimit_(travelLimit)
{
}

void CJama_40::JmYoko(double& sngX, double& sngY, const QString& strText, double sngMoveX, double sngMoveY)
{
    place(sngX, sngY, strText, 1, sngMoveX, sngMoveY);
}

void CJama_40::JmTate(double& sngX, double& sngY, const QString& strText, double, double sngMoveX,
                      double sngMoveY)
{
    place(sngX, sngY, strText, 0, sngMoveX, sngMoveY);
}

void CJama_40::place(double& x, double& y, const QString& text, long direction, double moveX, double moveY)
{
    LabelBox box;
    box.Left = x;
    box.Top = y;
    box.Right = x + measureWidth_(direction, text);
    box.Bottom = y + measureHeight_(direction, text);
    PlaceFreeBox(box, moveX, moveY);
    x = box.Left;
    y = box.Top;
}

bool CJama_40::collides(const LabelBox& box) const
{
    for (const LabelBox& r : boxes_)
        if (extentsMeet(box.Left, box.Right, r.Left, r.Right) && extentsMeet(box.Top, box.Bottom, r.Top, r.Bottom))
            return true;
    return false;
}

void CJama_40::PlaceFreeBox(LabelBox& box, double stepX, double stepY)
{
    // The longer axis component sets the cap: steps (3, 4) under the default limit allow 786432 /
    // 4 = 196608 moves.
    const double step = std::max(std::fabs(stepX), std::fabs(stepY));
    if (step > 0) {
        const double maxSteps = std::min(kMaxSteps, std::ceil(travelLimit_ / step));
        for (double k = 0; k < maxSteps && collides(box); ++k) {
            box.Left += stepX;
            box.Right += stepX;
            box.Top += stepY;
            box.Bottom += stepY;
        }
    }
    // Stored even if it still collides, so boxes_ gains one entry per label and may hold
    // overlapping boxes.
    boxes_.push_back(box);
}

}  // namespace fendle
