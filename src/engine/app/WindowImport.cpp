// The import and export of the page "Datenbank".
#include "app/WindowImport.h"

#include "app/MainState.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "formats/DrawingCsv.h"

namespace ko {

// Changes nothing in the history: the text is recognised against the state's today, and the
// drawings found are compared with one snapshot of the records. An empty list takes the snapshot's
// place when the history file does not exist.
ImportPreview previewImport(MainState& state, const QString& text) {
    ImportPreview preview;
    preview.read = recogniseDrawings(text, dateOf(state.today()));
    HistoryFile& history = state.history();
    std::vector<TZiehung> none;
    preview.comparison =
        compareWithHistory(preview.read.drawings, history.exists() ? history.snapshot()->records : none);
    return preview;
}

ImportResult importPreviewed(MainState& state, const RecognisedDrawings& read, bool replace) {
    // Checked before anything is written, so a refused import leaves the history, the chosen date
    // and the status bar as they were.
    if (state.updateRunning())
        throw Error(QStringLiteral(
            "Während die Ziehungen aktualisiert werden, können keine Ziehungen eingelesen werden."));
    ImportResult result = importDrawings(state.history(), read.drawings, replace, false);
    // The newest drawing up to today is shown, as after start-up.
    state.setDateTimePicker1(state.today());
    // Both clicks come after the date is set, so they work with the new date and the imported
    // history.
    state.SpeedButton5Click();
    state.SpeedButton2Click();
    state.statusBar().setPanel0(state.messages().text(kImportedMessage) +
                                QStringLiteral("%1, %2").arg(result.added).arg(result.replaced));
    return result;
}

QByteArray exportedDrawings(const std::vector<TZiehung>& records, int* skipped) {
    QByteArray text;
    int left = 0;
    for (const TZiehung& z : records) {
        if (isCsvDate(z.Datum))
            text += drawingCsvLine(z).toLatin1() + "\r\n";
        else
            ++left;
    }
    // Callers that do not need the count pass null.
    if (skipped) *skipped = left;
    return text;
}

}  // namespace ko
