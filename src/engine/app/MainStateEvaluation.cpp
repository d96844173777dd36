// The evaluation: the drawing for the chosen date, the complete check of the rows, Replay and Joker.
#include "app/MainState.h"
#include "core/Dates.h"
#include "history/DateEvaluation.h"

namespace ko {

void MainState::showEvaluated(const TZiehung& z, const char* blanks) {
    shown_.Datum1 = z.Datum;
    EvaluatedHeader header = evaluatedHeader(z, blanks, systemLocale_);
    shown_.Zahl = header.Zahl;
    shown_.Super6Zahl = header.Super6Zahl;
    shown_.Label77 = header.Label77;
    shown_.Label29 = header.Label29;
    shown_.Label13 = header.Label13;
    shown_.replay = z.Replay;
}

bool MainState::SpeedButton5Click() {
    HistoryFile& file = history();
    if (!file.exists()) {
        host.showWarning(QStringLiteral("Lesen Sie zuerst die Daten der Ziehungen ein"));
        file.createEmpty();
        return false;
    }
    auto snapshot = file.snapshot();
    dates_.aktDatum = roundHalfEven(dates_.DateTimePicker1);
    EvaluatedDrawing evaluated = evaluatedDrawing(snapshot->records, dates_.aktDatum);
    shown_.Position = evaluated.position;
    if (evaluated.shown)
        showEvaluated(snapshot->records[*evaluated.shown], evaluated.blanks);
    else
        shown_.Super6Zahl.clear();
    setDateTimePicker1(shown_.Datum1);
    shown_.Label35 = shown_.Label29;
    Komplettcheck();
    return true;
}

void MainState::Komplettcheck() {
    for (auto& entry : tips_.Statistik) entry = {0, 0};
    if (!tips_.sortieren) return;
    CompleteCheckResult result = checkAllRows(tips_.rows, shown_.Zahl, tips_.rowCheck);
    tips_.Statistik = result.Statistik;
    tips_.rowCheck = result.rowCheck;
    for (int row = 0; row < result.winningRows; ++row) host.playSound(tips_.SoundName);
    checkReplayAndJoker();
}

void MainState::checkReplayAndJoker() {
    LotLabel label{tips_.LosnummerCaption, tips_.LosnummerColour};
    ko::checkReplayAndJoker({tips_.LosNr, shown_.replay, messages_.text(kReplayWordMessage),
                             slip_.jokerLots(), shown_.Super6Zahl},
                            label);
    tips_.LosnummerCaption = label.caption;
    tips_.LosnummerColour = label.colour;
}

}  // namespace ko
