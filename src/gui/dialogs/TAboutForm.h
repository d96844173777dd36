// "Über Kugelorakel": the version, the licence, where the drawings of a first start came from, and the
// folders the program works with, each path as text to select and copy.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutForm;
}

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent = nullptr);
    ~TAboutForm() override;

    // Shows the dialog modally with the program folder `home` and the settings file `settingsFile`.
    void showFor(const QString& home, const QString& settingsFile);

private:
    std::unique_ptr<Ui::TAboutForm> ui_;
};
