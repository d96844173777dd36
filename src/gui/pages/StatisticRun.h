// Running a statistic from a button: the hourglass while it counts, then the page it asks to be shown.
#pragma once

#include <functional>

#include "OperationRunner.h"
#include "app/MainState.h"

class QAbstractButton;
class QWidget;

// Brings the page of that name ("TabSheet5") to the front in the nearest page control around `from` that has
// it.
void showPage(QWidget* from, const QString& name);

// Runs `statistic` through the runner under the hourglass. When it ends without an error and leaves a page
// page request in the state, that page of the page control holding `from` comes to the front.
void runStatistic(QWidget* from, ko::MainState& state, OperationRunner& runner,
                  const std::function<void()>& statistic);

// As runStatistic, but the chart page "Diagramm" comes to the front whichever page the statistic asks for:
// the chart buttons and labels of the calculation's pages are there to show the chart.
void runChart(QWidget* from, ko::MainState& state, OperationRunner& runner, void (ko::MainState::*handler)());

// A click on `button` runs the state's statistic `handler` as above.
void bindStatistic(QAbstractButton* button, ko::MainState& state, OperationRunner& runner,
                   void (ko::MainState::*handler)());
