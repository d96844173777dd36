// "Ziehungen importieren…": drawings from a file or from the clipboard's text, previewed before anything is
// written.
#pragma once

#include <QDialog>

#include "app/WindowImport.h"

namespace ko {
class MainState;
}

class OperationRunner;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QTreeWidget;

class ImportForm : public QDialog {
    Q_OBJECT
public:
    explicit ImportForm(QWidget* parent = nullptr);

    // Shows the dialog modally, empty; OK imports what the preview shows through the runner.
    void ask(ko::MainState& state, OperationRunner& runner);

    // The preview of a text, as the two buttons make it.
    void preview(const QString& text);

private:
    void openFile();
    void takeClipboard();
    void importShown();
    void showPreview();

    ko::MainState* state_ = nullptr;
    OperationRunner* runner_ = nullptr;
    ko::ImportPreview preview_;
    QTreeWidget* list_ = nullptr;
    QLabel* format_ = nullptr;
    QLabel* counts_[4] = {};
    QCheckBox* replace_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
