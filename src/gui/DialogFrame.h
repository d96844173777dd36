// How the dialogs sit on the desktop: the frame of a dialog with a fixed layout, and room for a whole title.
#pragma once

class QDialog;
class QString;

namespace dialogframe {

// A dialog whose content has a fixed layout: a title and a close button, no maximise button.
void fixedLayout(QDialog* dialog);

// At least as wide as its title and `text` (a prompt on one line) need, so neither the window manager nor the
// layout cuts them.
void wideEnoughFor(QDialog* dialog, const QString& text);

}  // namespace dialogframe
