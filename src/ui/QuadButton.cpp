/*
 * Stacks a frame, a face and a label in one touch area and runs the callback on a tap.
 */
#include "ui/QuadButton.h"

#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "ui/Design.h"

namespace velmora {

namespace {

constexpr int OUTLINE_PIXELS = 2; // not design units: the frame is as thin on every stage
// In design units, and wider than the default of `tapRule`, so a finger may slide further; the tap
// must still end on the button.
constexpr int TAP_TOLERANCE = 125;

} // namespace

QuadButton::QuadButton(double width, double height, QRgb colour, const TextFormat& format,
                       const QString& label, Callback callback, bool showOutline, QRgb outlineColour,
                       double alpha)
    : Hotspot(width, height)
{
    const int inset = showOutline ? OUTLINE_PIXELS : 0;
    // The frame is a full rectangle behind the face. A button of 100 by 40 with an outline gets a
    // face of 96 by 36; without one the inset is 0 and the face covers it entirely.
    add<Quad>(width, height, outlineColour).setOpacity(alpha);
    addAt<Quad>(inset, inset, width - 2 * inset, height - 2 * inset, colour).setOpacity(alpha);
    m_label = &add<TextField>(width, height, label, format, TextField::Overflow::Shrink);
    onTap(*this, tapRule(*this, TAP_TOLERANCE), std::move(callback));
}

void QuadButton::updateLabel(const QString& label)
{
    m_label->setText(label);
}

} // namespace velmora
