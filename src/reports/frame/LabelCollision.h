#pragma once
// Label placement of the charts drawn with shapes: CBox_40, a rectangle in
// points, and CJama_40, which remembers the labels already placed and moves
// each new label step by step in a given direction until it overlaps none of
// them. The text measurement comes from the chart code as two callables.

#include <QString>
#include <functional>
#include <vector>

namespace fendle {

// A rectangle: Left, Top, Width, Height in points (y grows downwards).
class CBox_40 {
public:
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void SetLeft(double vNewValue) { left_ = vNewValue; }
    void SetTop(double vNewValue) { top_ = vNewValue; }
    void SetWidth(double vNewValue) { width_ = vNewValue; }
    void SetHeight(double vNewValue) { height_ = vNewValue; }
    double Right() const { return left_ + width_; }
    double Bottom() const { return top_ + height_; }

private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// One placed label: Left ≤ Right, Top ≤ Bottom.
struct LabelBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class CJama_40 {
public:
    // direction 1 horizontal text, 0 vertical text; result in points at the
    // chart's current label font size.
    using MeasureFn = std::function<double(long direction, const QString& text)>;

    // The farthest a label is moved, in points: by default the width of a
    // sheet of standard columns (16384 columns of 48 points).
    static constexpr double kDefaultTravelLimit = 16384.0 * 48.0;
    // And at most this many steps, however small the step.
    static constexpr double kMaxSteps = 10000000.0;

    CJama_40(MeasureFn measureTextWidth, MeasureFn measureTextHeight,
             double travelLimit = kDefaultTravelLimit);

    // Places a label of horizontal (JmYoko) or vertical (JmTate) text wanted
    // at (sngX, sngY); they receive the corner actually taken. sngFontSize is
    // not used: the measurement takes the chart's current label font size.
    void JmYoko(double& sngX, double& sngY, const QString& strText, double sngMoveX, double sngMoveY);
    void JmTate(double& sngX, double& sngY, const QString& strText, double sngFontSize, double sngMoveX,
                double sngMoveY);

    long BoxCount() const { return long(boxes_.size()); }
    const std::vector<LabelBox>& Boxes() const { return boxes_; }

private:
    void place(double& x, double& y, const QString& text, long direction, double moveX, double moveY);
    // Moves the box by the step until it meets no stored box, then stores it.
    // A zero step stores the box where it is; after the travel limit the box
    // is stored at the last position tried.
    void PlaceFreeBox(LabelBox& box, double stepX, double stepY);
    bool collides(const LabelBox& box) const;

    MeasureFn measureWidth_;
    MeasureFn measureHeight_;
    double travelLimit_;
    std::vector<LabelBox> boxes_;
};

}  // namespace fendle
