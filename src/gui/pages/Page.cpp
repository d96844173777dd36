// The common part of the main window's pages.
#include "pages/Page.h"

Page::Page(const char* name, ko::MainState& state, OperationRunner& runner, QWidget* parent)
    : QWidget(parent), state_(state), runner_(runner) {
    setObjectName(QString::fromLatin1(name));
}
