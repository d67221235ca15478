#pragma once
// The zoom of a plot inside its scroll box, as the soil and water display
// windows have it: each step enlarges the plot widget by 1.15, up to a cap,
// with the zoom label and the zoom-out button following.

class QLabel;
class QScrollArea;
class QToolButton;

namespace ormitra::plots {

class TXYPlot;

// The largest zoom: the plot widget grows with the factor.
inline constexpr double MaxZoomfactor = 8;

// Sizes Plot in Scroll for Factor (held to 1..MaxZoomfactor; at 1 the plot
// fits the box), sets the zoom label and enables zoom-out above 1.
void ToepassenZoom(double& Factor, QScrollArea& Scroll, TXYPlot& Plot, QLabel& Label, QToolButton& Verkleinen);

}  // namespace ormitra::plots
