// The import and export of the page "Datenbank": the preview of a file or pasted text, the import the preview
// shows, and the program's CSV written to a file.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "formats/DrawingImport.h"

namespace ko {

class MainState;

// The message the status bar shows after an import, the counts of drawings added and replaced following it.
inline constexpr int kImportedMessage = 57;

// What the preview shows: the drawings recognised, compared with the history as it is now (a history file
// that does not exist yet is an empty history).
struct ImportPreview {
    RecognisedDrawings read;
    ImportComparison comparison;
};
ImportPreview previewImport(MainState& state, const QString& text);

// Imports the recognised drawings under the writers' lock, deciding against the file as it is then; then the
// newest drawing up to today is shown, the check of the rows and the distribution chart follow the new
// history and status panel 0 says how many drawings were added and replaced. Refused while the update runs.
ImportResult importPreviewed(MainState& state, const RecognisedDrawings& read, bool replace);

// The history as "orakel export-csv FILE" writes it: one line per record with CR LF; `skipped` counts the
// records whose date the file cannot hold, which are left out.
QByteArray exportedDrawings(const std::vector<TZiehung>& records, int* skipped = nullptr);

}  // namespace ko
