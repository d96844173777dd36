// Small icons the program draws itself: a bar chart, a magnifying glass.
#pragma once

#include <QColor>
#include <QIcon>

QIcon barChartIcon(const QColor& colour);
// The icon of "Tipps in DB suchen": a magnifying glass.
QIcon magnifierIcon(const QColor& colour);
