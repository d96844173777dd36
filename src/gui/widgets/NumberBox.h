// A number box of a tip row: as wide as two digits need, and telling when the focus leaves it.
#pragma once

#include <QLineEdit>

class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    // Follows the font, so the rows grow and shrink with the page.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user moved on to another control; not sent when the whole window loses the focus.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};
