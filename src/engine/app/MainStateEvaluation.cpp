// The evaluation: the drawing for the chosen date, the complete check of the rows, Replay and Joker.
#include "app/MainState.h"
#include "core/Dates.h"
#include "history/DateEvaluation.h"

namespace ko {

// Shared by the evaluation, the stepping buttons and the parameter analysis. It leaves Position,
// Label35 and the date picker to the caller.
void MainState::showEvaluated(const TZiehung& z, const char* blanks) {
    Datum1 = z.Datum;
    EvaluatedHeader header = evaluatedHeader(z, blanks, systemLocale);
    Zahl = header.Zahl;
    Super6Zahl = header.Super6Zahl;
    Label77 = header.Label77;
    Label29 = header.Label29;
    Label13 = header.Label13;
    replay = z.Replay;
}

// Returns false only when the history file was missing and has just been created empty; both
// analyses then give up.
bool MainState::SpeedButton5Click() {
    HistoryFile& file = history();
    if (!file.exists()) {
        host.showWarning(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        file.createEmpty();
        return false;
    }
    auto snapshot = file.snapshot();
    aktDatum = roundHalfEven(DateTimePicker1);
    EvaluatedDrawing evaluated = evaluatedDrawing(snapshot->records, aktDatum);
    Position = evaluated.position;
    if (evaluated.shown)
        showEvaluated(snapshot->records[*evaluated.shown], evaluated.blanks);
    else
        Super6Zahl.clear();
    // With no drawing to show, Datum1 still holds the earlier date, so the picker goes back to
    // that one.
    setDateTimePicker1(Datum1);
    Label35 = Label29;
    Komplettcheck();
    return true;
}

void MainState::Komplettcheck() {
    // Cleared before the sortieren test, so the statistics read zero while a calculation runs.
    for (auto& entry : Statistik) entry = {0, 0};
    if (!sortieren) return;
    CompleteCheckResult result = checkAllRows(rows, Zahl, rowCheck);
    Statistik = result.Statistik;
    rowCheck = result.rowCheck;
    for (int row = 0; row < result.winningRows; ++row) host.playSound(SoundName);
    checkReplayAndJoker();
}

void MainState::checkReplayAndJoker() {
    LotLabel label{LosnummerCaption, LosnummerColour};
    // The ko:: prefix is needed because the member of the same name would hide the free function.
    // The label goes in with its current caption and colour and comes back with the result.
    ko::checkReplayAndJoker({LosNr, replay, messages.text(kReplayWordMessage), jokerLots, Super6Zahl}, label);
    LosnummerCaption = label.caption;
    LosnummerColour = label.colour;
}

}  // namespace ko
