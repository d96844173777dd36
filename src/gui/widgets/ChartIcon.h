// The icon of the buttons that show a statistic and have no caption: a small bar chart.
#pragma once

#include <QColor>
#include <QIcon>

QIcon barChartIcon(const QColor& colour);
