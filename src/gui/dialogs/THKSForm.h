// The choice of the script for the automation program, with the check for a newer template on OK.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "Hourglass.h"
#include "online/TemplateUpdate.h"
#include "online/WebScript.h"

namespace Ui {
class THKSForm;
}

class GuiHost;
class QFileDialog;

class THKSForm : public QDialog {
    Q_OBJECT
public:
    explicit THKSForm(QWidget* parent = nullptr);
    ~THKSForm() override;

    // Shows the stored choice with the templates of `scriptFolder`; on OK the chosen template is first
    // checked for a newer version on `scriptServer`. The values as the dialog holds them, or nullopt when
    // cancelled.
    std::optional<ko::ScriptChoice> ask(const ko::ScriptChoice& stored, const QString& scriptFolder,
                                        const QString& scriptServer, GuiHost& host);

private:
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void updateFinished();
    void reject() override;
    // While the template check runs: OK is disabled and the cursor busy.
    void waiting(bool on);

    std::unique_ptr<Ui::THKSForm> ui_;
    QFileDialog* OpenDialog1 = nullptr;
    ko::TemplateUpdate update_;
    QString scriptFolder_, scriptServer_;
    GuiHost* host_ = nullptr;
    std::optional<Hourglass> waiting_;  // the busy cursor while the template check runs
};
