// A number box of a tip row.
#include "widgets/NumberBox.h"

#include <QFocusEvent>
#include <QFontMetrics>

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize NumberBox::sizeHint() const {
    // QLineEdit asks for room for 17 characters; keep its frame and margins, make room for three digits.
    QSize wide = QLineEdit::sizeHint();
    QFontMetrics metrics(font());
    int unused = metrics.horizontalAdvance(u'x') * 17 - metrics.horizontalAdvance(QStringLiteral("000"));
    return {wide.width() - unused, wide.height()};
}

QSize NumberBox::minimumSizeHint() const { return sizeHint(); }

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A message box or a menu taking the focus for a moment is no leaving of the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}
