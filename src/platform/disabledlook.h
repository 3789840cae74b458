#pragma once
// The look of a disabled caption. Windows draws the text of a disabled
// label, check box or option button etched: in the grey of a button's
// shadow over a white copy one pixel further right and down, so that the
// caption shows as disabled on any face colour. The windows here have faces
// in the colours of the kinds of game; the grey is darkened where a face
// needs it, so that the text stands out from the face at least 3 : 1 (the
// contrast of a large or bold text, or of a part of a control, that the
// web's accessibility guidelines ask for), or, on a dark face, the white
// shadow does.

#include <QColor>

class QWidget;

namespace platform {

// What a disabled caption keeps against its face as drawn: its text, or
// on a dark face its shadow.
inline constexpr double kDisabledTextContrast = 3.0;
// The contrast the grey itself is chosen for: smoothing takes the edges of
// a drawn stroke towards the face and the shadow, so that its darkest
// pixels may be a little lighter than the grey and must still keep 3 : 1.
inline constexpr double kDisabledGreyContrast = 3.2;
// The grey of a button's shadow on Windows, the colour of disabled text
// there.
inline const QColor kButtonShadow = QColor(128, 128, 128);

// The relative luminance of a colour (sRGB), 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);
// The contrast ratio of two colours, 1 (alike) to 21 (black and white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour of a disabled caption's text on a face of this colour: the
// button shadow's grey where it stands out from the face by
// kDisabledGreyContrast, else the lightest darker grey that does. Where no
// grey does (a face so dark that the white shadow stands out), the button
// shadow's grey.
QColor disabledTextColour(const QColor& face);

// Draws the control's caption, while the control is disabled, etched: the
// text in disabledTextColour() of the control's face (its palette's window
// colour), its shadow white. Enabled, the control is drawn as before.
void etchDisabledText(QWidget* control);

}  // namespace platform
