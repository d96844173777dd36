// Scaling a tree of controls as one: fonts, icons, check-box and radio indicators, margins and spacing.
#pragma once

class QWidget;

namespace scaling {

// Makes `root` and everything on it `factor` times as large as designed (1 = as designed). Layouts then size
// every control from its text at the scaled font, so no text is cut at any factor. Controls added to the tree
// later take its factor with the next call; the first call records the designed look, so make it while the
// tree is as designed (factor 1 is fine).
void scaleTree(QWidget* root, double factor);

// The factor of the scaled tree `widget` lies in; 1 outside any.
double factorOf(const QWidget* widget);

}  // namespace scaling
