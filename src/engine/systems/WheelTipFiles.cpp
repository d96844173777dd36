// A system's rows as tip files.
#include "systems/WheelTipFiles.h"

#include <array>

#include "formats/TipFile.h"

namespace ko {

// Cuts the rows into slips of fourteen and saves each under the path `pathOf` gives for its
// number, so 30 rows make files 1 to 3 and no rows make none.
QStringList saveWheelTipFiles(const std::vector<WheelRow>& rows, const std::function<QString(int)>& pathOf) {
    constexpr size_t kRowsPerFile = 14;
    QStringList written;
    for (size_t first = 0; first < rows.size(); first += kRowsPerFile) {
        // A fresh slip for every file, so a short last one carries no rows over from the file
        // before.
        std::array<TipRow, kRowsPerFile> slip;
        for (size_t r = 0; r < kRowsPerFile && first + r < rows.size(); ++r)
            for (size_t b = 0; b < 6; ++b) slip[r].boxes[b] = QString::number(rows[first + r][b]);
        QString path = pathOf(static_cast<int>(written.size()) + 1);
        saveTipFile(slip, path);
        written << path;
    }
    return written;
}

}  // namespace ko
