// Reading the real drawings of the shared data folder.
#include "support/RealDrawings.h"

#include <QDate>
#include <QFile>
#include <map>
#include <stdexcept>

#include "core/Dates.h"

namespace kotest {

// Folds a table with one value per line into one record per date. The records collect in a map
// keyed by date, so the lines of a drawing need not stand together and the result comes out in
// date order.
const QString kNumbersFile = QStringLiteral(KUGEL_SHARED_DATA "/swisslos_numbers.csv");

std::vector<ko::TZiehung> realDrawings(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the drawings");
    std::map<QDate, ko::TZiehung> byDate;
    // How many normal numbers a date has so far, which is also the next free index in Zahlen: the
    // first goes to Zahlen[0], the sixth to Zahlen[5].
    std::map<QDate, int> numbersSeen;
    file.readLine();  // the header
    while (!file.atEnd()) {
        QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split(u',');
        // A line without exactly three fields, such as an empty one, is skipped silently.
        if (fields.size() != 3) continue;
        QDate date = QDate::fromString(fields[2], Qt::ISODate);
        ko::TZiehung& z = byDate[date];
        z.Datum = ko::dayCount(date);
        auto value = static_cast<uint8_t>(fields[1].toInt());
        if (fields[0] == QStringLiteral("normal"))
            z.Zahlen[numbersSeen[date]++] = value;
        else if (fields[0] == QStringLiteral("lucky"))
            z.Glueckszahl = value;
        else
            z.Replay = value;
    }
    std::vector<ko::TZiehung> drawings;
    for (const auto& [date, z] : byDate) drawings.push_back(z);
    return drawings;
}

}  // namespace kotest
