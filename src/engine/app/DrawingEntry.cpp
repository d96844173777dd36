// BitBtn8Click, BitBtn4Click, LosnummerClick and the import: drawings entered, corrected, deleted and read
// from a drawings file; the Replay number.
#include <algorithm>

#include "app/MainState.h"
#include "core/Errors.h"
#include "formats/DrawingCsv.h"
#include "history/ManualEntry.h"

namespace ko {

namespace {

void refuseWhileUpdating(const MainState& s, const char* what = "eingegeben oder gelöscht") {
    if (s.updateRunning())
        throw Error(QStringLiteral("Während die Ziehungen aktualisiert werden, können keine Ziehungen "
                                   "%1 werden.")
                        .arg(QString::fromUtf8(what)));
}

}  // namespace

TZiehung MainState::entryTemplate() {
    refuseWhileUpdating(*this);
    auto snapshot = history().snapshot();
    if (snapshot->empty())
        throw Error(
            QStringLiteral("Die Ziehungsdatei \"%1\" enthält keine Ziehung, die als Vorlage dienen kann.")
                .arg(historyPath()));
    const auto& records = snapshot->records;
    auto match = std::find_if(records.begin(), records.end(),
                              [this](const TZiehung& z) { return z.Datum == dates_.DateTimePicker1; });
    TZiehung chosen = match != records.end() ? *match : records.back();
    dates_.aktDatum = chosen.Datum;
    return chosen;
}

void MainState::BitBtn8Click(const TZiehung& entryTemplate, const std::optional<EntryValues>& dialogValues) {
    if (dialogValues) {
        refuseWhileUpdating(*this);
        TZiehung entered = enteredRecord(entryTemplate, *dialogValues);
        // Append or merge is decided against the file as it is under the lock, not as it was when the
        // dialog opened: another program may have written since.
        history().write([&](const HistorySnapshot& current) { return entryWrite(current, entered); },
                        QString::fromLatin1(ZahlenFile) + u'~');
    }
    setDateTimePicker1(dates_.aktDatum);
    SpeedButton5Click();
}

int MainState::BitBtn4Click() {
    refuseWhileUpdating(*this);
    int removed = 0;
    history().write(
        [&](const HistorySnapshot& current) {
            HistoryWrite w = deletionWrite(current, shown_.Datum1);
            if (w.kind == HistoryWrite::Kind::Rewrite)
                removed = static_cast<int>(current.size() - w.records.size());
            return w;
        },
        QStringLiteral("Zahlen.da~"));
    SpeedButton5Click();
    return removed;
}

void MainState::importDrawings(const QString& path) {
    refuseWhileUpdating(*this, "eingelesen");
    importDrawingCsv(history(), path);
}

void MainState::LosnummerClick(const std::optional<QString>& entered) {
    if (entered) tips_.LosNr = *entered;
    tips_.LosnummerCaption = messages_.text(kReplayWordMessage) + QStringLiteral(": ") + tips_.LosNr;
}

}  // namespace ko
