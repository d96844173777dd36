// The main window's working state and the operations on it; the windows and the command-line tool drive
// these.
#pragma once

#include <QDate>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "app/StateParts.h"
#include "core/Host.h"
#include "core/Random.h"
#include "evaluation/CompleteCheck.h"
#include "evaluation/NumberAnalysis.h"
#include "evaluation/ParameterAnalysis.h"
#include "evaluation/Search.h"
#include "formats/HistoryFile.h"
#include "formats/MessageList.h"
#include "generation/Calculation.h"
#include "generation/NumberChoice.h"
#include "generation/NumberPool.h"
#include "generation/Parameters.h"
#include "history/ManualEntry.h"
#include "model/ChartData.h"
#include "model/PrintSettings.h"
#include "model/RowCheck.h"
#include "model/TipRows.h"
#include "online/WebScript.h"
#include "printing/SlipLayout.h"

namespace ko {

namespace statistics {
struct StatisticInput;
struct VisitingResult;
}  // namespace statistics

// Messages both the state and the windows show.
inline constexpr int kReplayWordMessage = 12;       // "Replay"
inline constexpr int kStopCalculationMessage = 16;  // "Berechnung stoppen": BitBtn4 while a calculation runs
inline constexpr int kEnterReplayMessage = 54;      // "Replay-Nummer eingeben"

// What a window hands the tip calculation.
struct CalculationHooks {
    // Once per attempt, before it draws. The window lets pending events run here, and at most every 15 ms or
    // so calls showProgress and repaints; a click on the button or the menu item arriving then calls
    // Label28Click again, which asks the run to stop.
    std::function<void(const CalculationProgress&)> attempt;
    // The state changed visibly between attempts (statusPanel1, the rows, Chart1, the parameters, the page in
    // pageRequest): repaint now.
    std::function<void()> changed;
    // The number-choice dialog in list mode, when CheckBox20 is on: shows the choice (the normal cursor while
    // it is open) and says how it was left. Unset: answered with OK.
    std::function<NumberChoiceResult(NumberChoice&)> chooseNumbers;
};

// What a window hands the search and the analyses.
struct ReplayHooks {
    // After each drawing examined (each step of the parameter analysis), with the drawings done and all
    // there are to do. The window lets pending events run here, at most a few times a second, and repaints
    // then; a stop request arriving there (stopReplay) ends the run after this drawing.
    std::function<void(int done, int total)> progress;
    // Between the attempts of the parameter analysis's calculations, as CalculationHooks::attempt.
    std::function<void(const CalculationProgress&)> attempt;
    // A question follows or the run ended: repaint now.
    std::function<void()> changed;
};

// What an analysis wrote: the report's path (empty when it wrote none) and its lines.
struct AnalysisReport {
    QString path;
    QStringList lines;
    std::array<HitTable, 4> tables{};  // the drawing-number analysis's counts
};

// The input box of "Glückszahl setzen": title, prompt and proposed text; the text entered, or nullopt when
// cancelled.
using InputBox =
    std::function<std::optional<QString>(const QString& title, const QString& prompt, const QString& text)>;
// The number-choice dialog shown modally in tip mode; true when it was closed with OK.
using RowEditorDialog = std::function<bool(NumberChoice&)>;

// What the online submission found before its dialog.
struct AutoWebScriptStart {
    bool programFound = false;
    QString program;      // the automation program's file
    ScriptChoice choice;  // the dialog's values as stored
    // When the program is missing and the user wants it installed: the address to open.
    QString openAddress;
};

class MainState {
public:
    MainState(Host& host, QString home);
    MainState(const MainState&) = delete;
    MainState& operator=(const MainState&) = delete;

    Host& host;
    const QString Home;  // ends in a slash

    // --- the parts, read-only: the operations below change them ---
    const ShownDrawing& shown() const { return shown_; }
    const WorkingDates& dates() const { return dates_; }
    const TipRowsPart& tips() const { return tips_; }
    const Charts& charts() const { return charts_; }
    const CalculationPart& calculation() const { return calculation_; }
    const Parameters& params() const { return params_; }
    const MessageList& messages() const { return messages_; }

    // --- the parts the user sets, through their setters ---
    StatusBar& statusBar() { return statusBar_; }
    const StatusBar& statusBar() const { return statusBar_; }
    SlipSettings& slip() { return slip_; }
    const SlipSettings& slip() const { return slip_; }
    OnlineSettings& online() { return online_; }
    const OnlineSettings& online() const { return online_; }
    WindowSettings& mainWindow() { return window_; }
    const WindowSettings& mainWindow() const { return window_; }

    // The program's random generator: drawing from it changes it.
    RandomGenerator& random() { return random_; }

    // --- what the controls of the parameters set ---
    void setCheckBox(int n, bool on) { params_.CheckBox[n] = on; }
    void setUpDown(int n, int position) { params_.UpDown[n] = position; }
    void setRadioGroup1(int item) { params_.RadioGroup1 = item; }
    void setRadioGroup2(int item) { params_.RadioGroup2 = item; }
    void setRadioGroup3(int item) { charts_.RadioGroup3 = item; }
    // The complete check on or off (start-up fills the rows with it off).
    void setSortieren(bool on) { tips_.sortieren = on; }
    // The player's Replay number as stored; updateLosnummerCaption shows it.
    void setLosNr(const QString& number) { tips_.LosNr = number; }
    // The pool "&Rechnen" made, for "Mögliche Reihen" while CheckBox20 is on.
    void setRechnenPool(const NumberPool& pool) { calculation_.rechnenPool = pool; }
    // The message list of the interface language, as the window's language files give it.
    void setMessages(const MessageList& messages) { messages_ = messages; }
    void setMessageLines(const QStringList& lines) { messages_.setLines(lines); }

    // --- the stores beside the history ---
    const QString& settingsFile() const { return settingsFile_; }  // empty: the per-user file
    void setSettingsFile(const QString& path) { settingsFile_ = path; }
    // The automation program's store; empty: beside the settings file.
    void setNetzSettingsFile(const QString& path) { netzSettingsFile_ = path; }
    // Start-up read the settings to their end: only then does shutdown write them.
    bool settingsRead() const { return settingsRead_; }

    static constexpr int kEarliestStartDate = 32949;  // 17 March 1990
    // The public drawings the program ships, in the drawings-file format.
    static constexpr const char* kShippedDrawings = "swisslos-2013-2019.csv";
    static double designedStartDate();  // 7 January 2013

    // --- dates ---
    // Today's date, or the date set for scripting and tests.
    double today() const;
    void setToday(std::optional<QDate> date) { todayOverride_ = date; }
    // The system's locale (as the environment sets it, whatever the interface language): the weekday names
    // of the drawing line and the Joker line. Scripts and tests may set another.
    const QLocale& systemLocale() const { return systemLocale_; }
    void setSystemLocale(const QLocale& locale) { systemLocale_ = locale; }
    // A date the picker refuses (outside 1900 to 9999) is ignored: false.
    bool setDateTimePicker1(double date);
    bool setDateTimePicker2(double date);

    // --- the history ---
    static constexpr const char* ZahlenFile = HistoryFile::kFileName;
    QString historyPath() const { return Home + QString::fromLatin1(ZahlenFile); }
    HistoryFile& history();

    // --- start-up ---
    void startupBegin();  // dfb, SoundName, LaufMax, sortieren
    // The message list of the language with that code ("de", ...); unchanged when the program has no such
    // file.
    void loadMessages(const QString& languageCode);
    void updateLosnummerCaption();  // the Replay label as start-up sets it
    bool convertOldHistory();       // the one-time conversion of Zahlen.dat
    // The window's first start: with neither ZahlenCH.dat nor Zahlen.dat, the history is created from the
    // drawings the program ships, and status panel 0 says where they came from and how to add newer ones.
    // False when nothing was created.
    bool createFirstHistory();
    void seedRandomFromClock();
    void startupDates();  // aktDatum from the start date, DateTimePicker1 := today
    // After the settings were read: a start date too close to today becomes the earliest, LaufMax from
    // UpDown7, the proxy port 80 without a proxy host; from now on shutdown writes the settings.
    void startupSettingsEnd();

    // --- display and navigation ---
    // The evaluation for the date of DateTimePicker1. False when the history file was missing (then created).
    bool SpeedButton5Click();
    void SpeedButton6Click();  // previous drawing
    void SpeedButton7Click();  // next drawing

    // --- the tip rows ---
    void Komplettcheck();
    // Writes a box's text as typing would: the change check applies.
    void setBoxText(int row, int box, const QString& text);
    void setLuckyText(int row, const QString& text) { tips_.rows[row].lucky = text; }
    void Edit1Exit();
    void Label30Click(int row);  // lock or unlock
    void SpeedButton11Click();   // clear every unlocked row
    bool Loeschendertipp();      // ask, then clear; true when cleared
    // A row locked or unlocked, and every row emptied and unlocked, as orakel's options say.
    void setLocked(int row, bool locked) { tips_.rows[row].locked = locked; }
    void clearAllRows() { tips_.rows.fill(TipRow{}); }

    // --- tip files and the print-out ---
    // Clears the unlocked rows, then fills all fourteen from the tip file; FileError when it cannot be read.
    void Textladen(const QString& path);
    // The load button after its dialog: the file chosen (nullopt when cancelled), then the evaluation.
    void SpeedButton16Click(const std::optional<QString>& path);
    // Writes Home + "Tipp.txt" and returns its absolute path; opening it is the window's part.
    QString BitBtn7Click();

    // --- the play slip and its print settings ---
    // Before the print settings open: their criterion, offsets, day box by today's weekday, counts, paper.
    void SpeedButton12Prepare();
    // After they were closed with OK: takes over the paper, the offsets, and gives the page to print. Throws
    // Error naming the row when a lucky-number text is not a whole number.
    SlipPage SpeedButton12Print();
    int price() const;  // in hundredths, by the print settings
    // The lot-number buttons of Joker 1, 2, 3: a new number by the criterion in force (relaxed for later
    // clicks when needed); FileError when the history is needed and cannot be read.
    void newJokerLot(int joker);
    // The look-up's message for Joker 1, 2, 3.
    QString lookUpJokerLot(int joker);

    // --- the online submission ---
    QString netzSettingsPath() const;
    // Reads the automation program's settings; when the program is missing, offers its installation.
    AutoWebScriptStart AutoWebScriptBegin();
    // After the script choice was confirmed: stores its values, writes the day's script and starts the
    // program. Throws FileError (nothing started) when the template cannot be read or the script not written.
    void AutoWebScriptConfirmed(const AutoWebScriptStart& start, ScriptChoice choice);
    // The day's script filled from the rows and the print settings' boxes; its path.
    QString writeWebScript(const QString& templatePath, double date) const;

    // --- drawings entered and deleted by hand ---
    // The record the entry dialog starts from: the drawing of DateTimePicker1's date, else the newest;
    // aktDatum := its date. Throws Error on an empty history and while an update runs.
    TZiehung entryTemplate();
    // The entry after the dialog closed: its values, or nullopt when it was not closed with OK.
    void BitBtn8Click(const TZiehung& entryTemplate, const std::optional<EntryValues>& dialogValues);
    // Deletes every record dated Datum1, then evaluates; the number of records removed.
    int BitBtn4Click();
    // Merges a drawings file into the history (orakel import-csv); refused while an update runs.
    void importDrawings(const QString& path);
    // The player's Replay number as entered, or nullopt when the input box was cancelled.
    void LosnummerClick(const std::optional<QString>& entered);

    // --- the page to show ---
    // The main page an operation asks the window to bring to the front ("TabSheet5" the chart, "TabSheet1"
    // the rows): a statistic when it ends (empty: it keeps the page), the calculation and the analyses before
    // they call `changed`. The window takes the request when it shows it.
    const QString& pageRequest() const { return running_.pageRequest; }
    void requestPage(const QString& page) { running_.pageRequest = page; }
    QString takePageRequest() { return std::exchange(running_.pageRequest, QString()); }

    // --- the drawing update under way ---
    bool updateRunning() const { return running_.update; }
    // The update's stop button SpeedButton8 shows while an update runs that was not asked to stop.
    bool updateStopShown() const { return running_.update && !running_.updateStopRequested; }

    // --- statistics: Chart1 (Series2) and, for the Joker digits, Chart2 (Series3) ---
    void startupChartMarks();   // start-up: the value marks of Chart1 off
    void SpeedButton2Click();   // distribution of the numbers
    void SpeedButton9Click();   // distribution of the sums
    void Button5Click();        // overdue numbers
    void SpeedButton3Click();   // lucky-number frequency
    void SuperseltenClick();    // lucky-number frequency, shown on TabSheet5
    void Button8Click();        // lucky-number overdue
    void SpeedButton34Click();  // lucky-number overdue, shown on TabSheet5
    void Button2Click();        // pairs
    void Button3Click();        // triples
    void Button4Click();        // quadruples
    void Button9Click();        // primes per drawing
    void Button10Click();       // odd numbers per drawing
    void Button11Click();       // even numbers per drawing
    // Joker digits at position 1 to 6, or 7 for all six, counted as RadioGroup3 says.
    void Verteilung(int position);

    // --- the tip calculation ---
    // BitBtn4 "Tipps be&rechnen" and Berechnen1 "&Berechnen" (Ctrl+R): start a calculation, or, while one
    // runs, ask it to stop. Throws Error before anything changes when a locked row does not hold six whole
    // numbers (the message names the row), and after restoring everything when the run fails (the history
    // cannot be read, a weight is not a whole number when "&Rechnen" rebuilds the pool).
    void Label28Click(const CalculationHooks& hooks = {});
    void Berechnen1Click(const CalculationHooks& hooks = {}) { Label28Click(hooks); }
    // While it runs, the window shows message 16 on BitBtn4, keeps only the stop live and the hourglass on.
    bool calculationRunning() const { return running_.calculation != nullptr; }
    // Asks a running calculation to stop (closing the window does this, then waits for Label28Click to end).
    void stopCalculation();
    // Status panel 1 as the attempt shows it.
    void showProgress(const CalculationProgress& progress);

    // "Glückszahl setzen": proposes a number of the generator, asks, seeds the generator with the answer.
    void SpeedButton13Click(const InputBox& inputBox);
    // "Tippverteilung": how often each number stands in the rows, on Chart1.
    void Button6Click();
    // "Mögliche Reihen": counts the lines the settings leave (no side effect but status panel 1) and returns
    // the count. A missing history counts as an empty one.
    int64_t MoeglicheReihenClick();

    // The coupling handlers of the spinners.
    void UpDown7Changing();  // LaufMax from UpDown7 as it stands
    void UpDown3MouseDown();
    void UpDown9MouseUp();
    void UpDown15MouseDown();
    void UpDown15MouseUp();
    void UpDown16MouseDown();
    void UpDown16MouseUp();
    // Sets a spinner's limits as the spinner does: its position is kept within them.
    void setSpinnerRange(int upDown, int min, int max);

    // The row editor of row `row` (0 to 13): Tipp1EditClick .. Tipp12EditClick, SpeedButton19Click,
    // SpeedButton20Click. The dialog is shown in tip mode; OK writes the checked numbers into the row; the
    // complete check runs whatever the result.
    void TippEditClick(int row, const RowEditorDialog& dialog);

    // --- the search and the analyses ---
    // "Tipps in DB suchen": asks for the threshold (cancel keeps "6"), then goes through the drawings of the
    // statistics range and asks at every row that reaches it. Throws Error before anything changes when the
    // threshold is not a whole number. Returns what the search found.
    SearchState SpeedButton4Click(const InputBox& inputBox, const ReplayHooks& hooks = {});
    // "Historische Analyse der Parameter ...": turns CheckBox20 off for the run (restored in every case),
    // shows the drawing of the chosen date, asks for the seed (proposing the generator's), then replays the
    // calculation drawing by drawing up to the newest and writes "Test.txt" into Home. Returns the report's
    // path; none when the history file was missing, when the run was stopped, or after a failure, which
    // message 34 and its cause tell.
    AnalysisReport BitBtn9Click(const InputBox& inputBox, const ReplayHooks& hooks = {});
    // "Historische Analyse beginnend ...": shows the drawing of the chosen date and asks for the threshold
    // (it requests the tip page), then counts each drawing's numbers against the earlier and the
    // next three drawings and writes "Test.rtf" into Home. Returns the report; none when the history file
    // was missing, a question was not answered with yes, or the run was stopped. Throws Error when the
    // threshold is not a whole number.
    AnalysisReport BitBtn19Click(const InputBox& inputBox, const ReplayHooks& hooks = {});
    // While the search or an analysis runs, the window keeps only its stop live.
    bool replayRunning() const { return running_.replay; }
    // Asks a running search or analysis to stop after the drawing under way.
    void stopReplay();

private:
    void showStatistic(ChartData chart, const QString& page);
    void showVisiting(statistics::VisitingResult result);
    void runVisiting(statistics::VisitingResult (*statistic)(const statistics::StatisticInput&),
                     bool storesEnd);
    void runOverRange(ChartData (*statistic)(const statistics::StatisticInput&), const QString& page);
    // The input box of the random seed (messages 30 and 31); the proposal when it is cancelled or missing.
    QString askSeed(const InputBox& inputBox, const QString& proposed) const;
    void applySearch(const SearchState& search, const HistorySnapshot& history);
    AnalysisReport parameterAnalysis(double chosenDate, const QString& seedAnswer, const ReplayHooks& hooks);
    void showStep(const ParameterAnalysisState& step, const HistorySnapshot& history);
    void applyNumberAnalysis(const NumberAnalysisState& analysis, const HistorySnapshot& history);
    void stepShown(int (*step)(const HistorySnapshot&, int position, bool saturdays, bool wednesdays));
    void showDrawing(const TZiehung& z);                        // navigation's header texts
    void showEvaluated(const TZiehung& z, const char* blanks);  // the evaluation's header texts
    void checkReplayAndJoker();

    // The drawing update, an operation of the state that runs while events flow, marks its run and shows what
    // arrives.
    friend class DrawingUpdate;
    // For the test fixtures, which set up what earlier operations would have left.
    friend class StatePreset;

    ShownDrawing shown_;
    WorkingDates dates_;
    TipRowsPart tips_;
    Charts charts_;
    CalculationPart calculation_;
    Parameters params_;
    StatusBar statusBar_;
    SlipSettings slip_;
    OnlineSettings online_;
    WindowSettings window_;
    RunningOperation running_;
    MessageList messages_;
    RandomGenerator random_;

    QString settingsFile_;
    QString netzSettingsFile_;
    bool settingsRead_ = false;
    QLocale systemLocale_ = QLocale::system();
    std::optional<QDate> todayOverride_;
    std::unique_ptr<HistoryFile> history_;
};

}  // namespace ko
