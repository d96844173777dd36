// The main window: the six pages, the main menu, the status bar, start-up and the scaling of the page area.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <vector>

#include "GuiHost.h"
#include "RunWindow.h"
#include "SharedDialogs.h"
#include "app/DrawingUpdate.h"
#include "app/MainState.h"
#include "app/StartupSequence.h"

namespace Ui {
class TForm1;
}

class CalculationRun;
class DatabasePage;
class ReplayRun;
class HintRelay;
class Page;
class QActionGroup;
class QFileDialog;
class QLabel;
class TipPage;

class TForm1 : public QMainWindow, public RunWindow, public SharedDialogs {
    Q_OBJECT
    // The caption the language files give the window; the title adds the tip file loaded or saved last.
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    // `home`: the folder the program keeps its files in.
    explicit TForm1(const QString& home, QWidget* parent = nullptr);
    ~TForm1() override;

    ko::MainState& state() override { return *state_; }
    GuiHost& host() override { return *host_; }

    void run(const std::function<void()>& operation) override;
    // Copies the whole state into the controls.
    void refresh() override;
    bool startupFinished() const { return startup_.status() == ko::StartupSequence::Status::Finished; }
    // The arguments of the command line that are not the program's own options; start-up acts on "D" and a
    // tip file, which also means that nobody watches: messages go to standard error.
    void setArguments(const QStringList& arguments);
    // The print mode of the command line ended on a failure.
    bool commandLineFailed() const { return commandLineFailed_; }
    // With "D FILE": the play slip goes into this PDF, without any window and without asking.
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    // Runs the start-up without showing the window, for the print into a PDF; messages go to standard error
    // and the application exits when it is done, with status 1 when no PDF was written.
    void startWithoutWindow();
    ko::DrawingUpdate& drawingUpdate() { return *update_; }
    // The update buttons, the menu item and start-up: runs the drawing update without blocking the window.
    ko::UpdateStart KugelOrakelClick(ko::UpdateOrigin origin);
    // Paints the status bar now, in the middle of a long operation.
    void repaintStatus() override;
    // What the long runs ask of the window.
    void repaintNow() override { repaint(); }
    void showMainPage(const QString& name) override;
    InputLock lockInputs() override;
    void closeWindow() override { close(); }
    QWidget& widget() override { return *this; }
    void addStatusWidget(QWidget* widget) override;
    // The dialogs the pages share, as the program entry made them.
    TForm3* entryDialog() override;
    ImportForm* importDialog() override;
    // Status panel 0 names the file just written (a tip file, a PDF, a report) or read.
    void tellFileWritten(const QString& path) override;
    void tellFileRead(const QString& path);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The language menu's handlers: each applies its language and makes it the setting Sprache.
    void Deutsch1Click();
    void Englisch1Click();
    void Franzsisch1Click();
    void Spanisch1Click();
    void Trkisch1Click();
    void Russisch1Click();
    void Niederlndisch1Click();
    void schechisch1Click();
    void Polnisch1Click();
    void Italienisch1Click();
    // Writes the texts of every window into a master file and its translation template.
    void Export1Click();
    // Loads the language `code` from the master file and the files beside it into every window and the
    // message list.
    void DateiLaden1Click(const QString& master, const QString& code);
    // The help menu: the user guide of the interface language (F1), and the about box.
    void Anleitung1Click();
    void UeberKugelorakel1Click();

signals:
    // The start-up sequence has run to its end.
    void startupDone();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPages();
    void buildLanguageMenu();
    void buildStatusBar();
    void buildStartup();
    // A start-up step that is done when its action returns; the window shows its outcome.
    void addStartupAction(const QString& name, std::function<void()> action);
    void showStatus();
    // Panel 0's width for its text: whole on one line, or wrapped when that would crowd out the hints.
    void fitPanel0();

    void FormShow();
    bool printMode() const;
    void FormResize();

    // What the ten handlers share; `sprache` is the language's index. Qt's own texts follow it. A language
    // whose files cannot be read changes nothing: the texts, Qt's texts, `Sprache` and the menu's check
    // mark stay on the language in effect.
    void languageItemClick(int sprache);
    // The tip page's buttons that ask through the shared dialogs.
    void buildTipFileDialogs();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void BitBtn7Click();
    void LosnummerClick();
    // The play slip: the print settings, then the preview of the print or the online submission.
    void SpeedButton12Click();
    void OnlineTippClick();
    void AutoWebScript();
    // "D FILE --pdf OUT": the print job with the print settings as prepared, into the PDF.
    void printSlipToPdf();
    // The dialogs the program entry creates; made here when it did not.
    template <class Dialog>
    Dialog* dialog();
    // "Tipps be&rechnen", the menu item, "Glückszahl setzen" and the row editor.
    void bindCalculation();
    // "Tipps in DB suchen" and the two historical analyses.
    void bindReplays();
    void SpeedButton13Click();
    // "System…" on the tip page and in the menu: the system dialog.
    void SystemClick();
    // The edit buttons of the rows: the row in the number-choice dialog.
    void TippEdit(int row);
    // Start-up with "D FILE": the tip file is loaded and the program ends.
    void commandLineTips();
    void wireDrawingUpdate();
    void resizeToStored(int height, int width);
    void moveToStored(QPoint position);
    // The tip file loaded or saved last: its name goes into the window's title.
    void showTipFile(const QString& path);
    void showTitle();

    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<GuiHost> host_;
    std::unique_ptr<ko::MainState> state_;
    std::unique_ptr<HintRelay> hints_;
    std::unique_ptr<ko::DrawingUpdate> update_;
    std::unique_ptr<CalculationRun> calculation_;
    std::unique_ptr<ReplayRun> replay_;
    std::vector<Page*> pages_;
    TipPage* tipPage_ = nullptr;
    DatabasePage* databasePage_ = nullptr;
    QActionGroup* languages_ = nullptr;
    int languageInEffect_ = 0;  // the windows are designed in German
    QLabel* panel0_ = nullptr;
    QLabel* panel1_ = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QStringList arguments_;
    QString pdfOutput_;
    bool pdfWritten_ = false;
    ko::StartupSequence startup_;
    bool startupScheduled_ = false;
    // How much the pages are scaled against their designed look.
    double pageScale_ = 1;
    bool commandLineFailed_ = false;
    QString firstStartNote_;  // where the drawings of a first start came from
    QString caption_;
    QString tipFile_;  // the name of the tip file loaded or saved last
};
