// A number box of the number-choice dialog: a check box with the number as caption and its weight written
// small beside it, and a background colour.
#pragma once

#include <QCheckBox>

class NumberCheckBox : public QCheckBox {
    Q_OBJECT
public:
    NumberCheckBox(int number, QWidget* parent = nullptr);

    int number() const { return number_; }
    // The weight as text, shown on the box and as its tooltip.
    void setWeight(const QString& weight);
    QString weight() const { return weight_; }
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A mouse button was released over the box, after a left click has toggled it.
    void released(Qt::MouseButton button);
    // The mouse came over the box.
    void hovered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    // The whole box takes the click, the weight beside the caption too.
    bool hitButton(const QPoint& pos) const override;

private:
    QFont weightFont() const;
    int weightWidth() const;

    int number_;
    QString weight_;
    QColor background_;
};
