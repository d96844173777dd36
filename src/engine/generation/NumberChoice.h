// The number-choice dialog TForm6 without its widgets: 42 boxes with weights, value lists, the random fill.
#pragma once

#include <QString>
#include <array>

#include "core/Random.h"
#include "formats/MessageList.h"
#include "generation/NumberPool.h"
#include "model/TipRows.h"

namespace ko {

enum class ChoiceColour { Info, Yellow };  // clInfoBk, or the yellow of a row's numbers in tip mode

// How the list-mode dialog was left.
enum class NumberChoiceResult { Ok, Rechnen, Cancel };

// The dialog's state. A window binds box n (CheckBox1 .. CheckBox42) to checked[n], its tooltip to weight[n]
// and its colour to colour[n], shows `status` in StatusBar1, and forwards the events to the handlers below.
// Index 0 of the arrays is unused.
struct NumberChoice {
    QString caption = QStringLiteral("Welche Zahlen für die Berechnung");
    std::array<bool, 43> checked{};
    std::array<QString, 43> weight;  // the box's hint: a whole number as text, or whatever a value list held
    std::array<ChoiceColour, 43> colour{};
    QString status;  // StatusBar1
    bool Minus = false;
    bool rechnenVisible = true;  // BitBtn3 "&Rechnen", lying over OK
    bool zufallVisible = false;  // BitBtn4 "&Zufall"
    QString zufallCaption = QStringLiteral("&Zufall");
    bool Timer1Enabled = false;  // the random fill runs: the window calls Timer1Timer every 25 ms
    int MaxTipp = 6;
    int Losgeht = 1;
    std::array<int, 27> Tippreihe{};  // positions 1 to 26

    // As the dialog is created: every box checked, every weight empty.
    NumberChoice();

    // A change of a box's checked state, by the user or by a program: runs the weight change when it changes.
    void setChecked(int n, bool on);
    // The weight change of box n after its state changed.
    void CheckBox1Click(int n);
    // A mouse button released over box n: the right button subtracts one weight point at once, and makes the
    // next check subtract too; any other button makes it add.
    void CheckBox17MouseDown(int n, bool rightButton);
    // The mouse over box n: its sentence in the status bar.
    void CheckBox1MouseMove(int n);
    // Every box unchecked (each change running the weight change) and in the info colour.
    void uncheckAll();

    // The random fill of tip mode: the button "&Zufall", and one step of its 25 ms timer.
    void BitBtn4Click();
    void Timer1Timer(RandomGenerator& random);
    void FormClose();

    // The weights as the pool: for each checked number, ascending, as many copies as its weight says (0 gives
    // one, a negative weight none). Throws Error naming the number when a weight is not a whole number or the
    // pool would exceed kMaxPoolEntries.
    NumberPool poolFromWeights() const;

    // Value lists (*.hlw): 42 lines, line n the weight of n when checked, else empty. Saving first gives a
    // checked box with an empty weight the weight "1". Throw FileError when the file cannot be written or
    // read.
    void SpeedButton1Save(const QString& path);
    void SpeedButton2Load(const QString& path);

private:
    QString sentence(int n) const;
};

// The dialog of list mode, created fresh: box n checked exactly when the pool holds n, its weight the count.
NumberChoice listModeChoice(const NumberPool& pool);

// The name the value-list file dialogs propose: the date as yyyymmdd plus ".hlw".
QString defaultValueListName(double today);

// The row editor (TippEdit) in three steps around the modal dialog. Before: tip mode, every box unchecked,
// the row's numbers up to its first empty box checked and yellow, the caption "r. " plus line 24. After OK:
// the row's box texts, the checked numbers smallest first filling its boxes from box 1. After any result:
// back to list mode with the caption of line 36.
void beginRowEditor(NumberChoice& choice, const TipRow& row, int rowNumber, const MessageList& messages);
std::array<QString, 6> rowEditorResult(const NumberChoice& choice, const TipRow& row);
void endRowEditor(NumberChoice& choice, const MessageList& messages);

}  // namespace ko
