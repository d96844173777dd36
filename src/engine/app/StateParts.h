// The parts of the main state, each under the names the main window gives its members and controls.
//
// Two kinds of access. What the operations find (the drawing shown, the dates, the tip rows, the charts, the
// calculation's outcome) is a plain value that the main state hands out read-only; only its operations
// change it. What the user sets in a control or a dialog (the slip's settings, the online settings, the
// window's size and language, the status bar's hint) is a class whose setters are the one way to change it,
// for the windows, orakel and the settings store alike.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "evaluation/CompleteCheck.h"
#include "generation/Calculation.h"
#include "generation/NumberChoice.h"
#include "generation/NumberPool.h"
#include "model/ChartData.h"
#include "model/PrintSettings.h"
#include "model/RowCheck.h"
#include "model/TipRows.h"
#include "online/WebScript.h"

namespace ko {

class MainState;

// The drawing shown (by navigation or the evaluation of a date) and the header texts above the rows.
struct ShownDrawing {
    int Position = 0;   // its index in the history
    double Datum1 = 0;  // its date
    // Its numbers 1 to 6, extra number 7 and lucky number 8: the drawing rows are checked against. Statistics
    // loops leave the last drawing they visit here.
    CheckDrawing Zahl{};
    uint8_t replay = 0;
    QString Super6Zahl;  // its six Joker digits written together
    QString Label29, Label35, Label13, Label77;
};

// The dates the operations work with.
struct WorkingDates {
    double DateTimePicker1 = 0;  // end date; follows the shown drawing
    double DateTimePicker2 = 0;  // start date of the statistics
    double aktDatum = 0;         // the working date; each operation that uses it sets it first
    double dfb = 0;              // end of the range of the analysis under way; today at start-up
};

// The fourteen tip rows, what their last check found, and the player's Replay number.
struct TipRowsPart {
    std::array<TipRow, 14> rows;
    RowCheckResult rowCheck;  // Gewinn, Treffer, Zusatz, Super of the last row check
    HitTally Statistik{};     // the hit classes the complete check counted
    // The complete check does its work only while this is on: off while start-up fills the rows from the
    // settings and while a calculation runs.
    bool sortieren = false;
    QString SoundName;  // the sound of a row with six hits
    QString LosNr;      // the player's Replay number as entered; empty when none
    QString LosnummerCaption = QStringLiteral("Replay");
    TextColour LosnummerColour = TextColour::Black;
};

// The statistics chart Chart1 (Series2) and the Joker digits' chart Chart2 (Series3).
struct Charts {
    ChartData Chart1, Chart2;
    int RadioGroup3 = 1;  // what Chart2 counts: 0 "wie oft", 1 "ausstehend"
};

// A spinner's current limits, which the coupling handlers move.
struct SpinnerRange {
    int Min = 0;
    int Max = 0;
};

// What the tip calculation keeps between runs besides its parameters.
struct CalculationPart {
    // The limits of UpDown1 .. UpDown21 as the spinners have them now (index 0 unused).
    std::array<SpinnerRange, 22> spinners;
    int LaufMax = 0;  // the attempt budget, UpDown7 x 1000
    // The number-choice dialog TForm6 of the row editor; it keeps its weights between uses.
    NumberChoice Form6;
    // What the last calculation ended with: its final pool (after the dialog) and its attempt counter.
    NumberPool calculationPool;
    int calculationAttempts = 0;
    bool calculationComplete = false;  // every row asked for was computed
    // The pool the last "&Rechnen" of the list-mode dialog made; "Mögliche Reihen" counts on it while
    // CheckBox20 is on.
    std::optional<NumberPool> rechnenPool;
};

// The status bar StatusBar1: panel 0 the progress and the end of long work, panel 1 the hints and the
// calculation's progress.
class StatusBar {
public:
    const QString& panel0() const { return panel0_; }
    const QString& panel1() const { return panel1_; }
    void setPanel0(const QString& text) { panel0_ = text; }
    void setPanel1(const QString& text) { panel1_ = text; }

private:
    QString panel0_, panel1_;
};

// The play slip's settings: the print settings dialog TForm5, the Joker lot numbers, the picture, the
// prices of the page "Internet-Optionen" and the stored slip values.
class SlipSettings {
public:
    const PrintSettings& printSettings() const { return printSettings_; }
    const std::array<JokerLot, 3>& jokerLots() const { return jokerLots_; }
    const QString& ScheinBild() const { return ScheinBild_; }
    const QString& ZWEIPREIS() const { return ZWEIPREIS_; }  // Edit81
    const QString& EINPREIS() const { return EINPREIS_; }    // Edit82
    int TippTop() const { return TippTop_; }
    int TippLeft() const { return TippLeft_; }
    int Pageformat() const { return Pageformat_; }
    int neuerSchein() const { return neuerSchein_; }  // stored and written back unchanged
    int Land() const { return Land_; }                // stored and written back unchanged

    void setPrintSettings(const PrintSettings& settings) { printSettings_ = settings; }
    void setJokerLot(int joker, const JokerLot& lot) { jokerLots_.at(joker) = lot; }
    // Joker 0 to 2's box, and one of its six digits (0 the leftmost), as their controls set them.
    void setJokerEnabled(int joker, bool on) { jokerLots_.at(joker).enabled = on; }
    void setJokerDigit(int joker, int position, int digit) {
        jokerLots_.at(joker).digits.at(position) = digit;
    }
    void setScheinBild(const QString& picture) { ScheinBild_ = picture; }
    void setZWEIPREIS(const QString& price) { ZWEIPREIS_ = price; }
    void setEINPREIS(const QString& price) { EINPREIS_ = price; }
    void setTippTop(int offset) { TippTop_ = offset; }
    void setTippLeft(int offset) { TippLeft_ = offset; }
    void setPageformat(int paper) { Pageformat_ = paper; }
    void setNeuerSchein(int value) { neuerSchein_ = value; }
    void setLand(int value) { Land_ = value; }

private:
    friend class MainState;  // preparing the print fills the dialog's values
    PrintSettings printSettings_;
    std::array<JokerLot, 3> jokerLots_;
    QString ScheinBild_ = QStringLiteral("Romande");
    QString ZWEIPREIS_ = QStringLiteral("0,50");
    QString EINPREIS_ = QStringLiteral("1,00");
    int TippTop_ = 53;
    int TippLeft_ = 32;
    int Pageformat_ = 0;
    int neuerSchein_ = 0;
    int Land_ = 1;
};

// The page "Internet-Optionen" and the servers: where drawings and scripts come from, through which proxy.
class OnlineSettings {
public:
    const QString& ProxyHostEdit() const { return ProxyHostEdit_; }
    const QString& ProxyPortEdit() const { return ProxyPortEdit_; }
    const QString& Server() const { return Server_; }  // base address of the drawing server
    const QString& URLEdit() const { return URLEdit_; }
    const QString& ScriptServer() const { return ScriptServer_; }

    void setProxyHostEdit(const QString& host) { ProxyHostEdit_ = host; }
    void setProxyPortEdit(const QString& port) { ProxyPortEdit_ = port; }
    void setServer(const QString& address) { Server_ = address; }
    void setURLEdit(const QString& address) { URLEdit_ = address; }
    void setScriptServer(const QString& address) { ScriptServer_ = address; }

private:
    QString ProxyHostEdit_;
    QString ProxyPortEdit_ = QStringLiteral("80");
    QString Server_;
    QString URLEdit_;
    QString ScriptServer_ = QString::fromLatin1(kDefaultScriptServer);
};

// The main window as stored and as last scaled, and the interface language.
class WindowSettings {
public:
    int windowHeight() const { return windowHeight_; }  // 0: the designed size
    int windowWidth() const { return windowWidth_; }
    // Left and top as stored; none: where the desktop puts the window.
    const std::optional<QPoint>& windowPosition() const { return windowPosition_; }
    int groesse() const { return groesse_; }  // the window's height at the last scaling of the pages
    int Sprache() const { return Sprache_; }  // the interface language, 0 to 9

    void setWindowHeight(int height) { windowHeight_ = height; }
    void setWindowWidth(int width) { windowWidth_ = width; }
    void setWindowPosition(const QPoint& position) { windowPosition_ = position; }
    void setGroesse(int height) { groesse_ = height; }
    void setSprache(int sprache) { Sprache_ = sprache; }

private:
    int windowHeight_ = 0, windowWidth_ = 0;
    std::optional<QPoint> windowPosition_;
    int groesse_ = 0;
    int Sprache_ = 0;
};

// The operation under way, as far as the windows must know of it.
struct RunningOperation {
    bool update = false;                 // a drawing update is under way
    bool updateStopRequested = false;    // the user asked the update under way to stop
    bool replay = false;                 // the search or an analysis is under way
    bool replayStopRequested = false;    // ... and was asked to stop after the drawing under way
    Calculation* calculation = nullptr;  // the tip calculation under way
    QString pageRequest;                 // the main page an operation asks the window to show
};

}  // namespace ko
