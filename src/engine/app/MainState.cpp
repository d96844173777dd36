// The main state: construction, dates, the history file and the start-up steps.
#include "app/MainState.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "core/Dates.h"
#include "core/ProgramFolders.h"
#include "formats/DrawingCsv.h"

namespace ko {

namespace {

// The note of a first start: how many drawings the program brought, their first and last date, and how to get
// newer ones.
constexpr int kFirstStartNote = 62;

}  // namespace

// The closing slash matters because historyPath() simply joins Home and ZahlenFile: "/data"
// becomes "/data/".
MainState::MainState(Host& h, QString home) : host(h), Home(std::move(home)) {
    if (!Home.endsWith(u'/')) Home += u'/';
    DateTimePicker2 = designedStartDate();
    // Index 0 is filled as well, though unused, so the limit tables need an entry for every index
    // of spinners.
    for (size_t n = 0; n < spinners.size(); ++n)
        spinners[n] = {Parameters::UpDownMin[n], Parameters::UpDownMax[n]};
}

double MainState::designedStartDate() { return dayCount(QDate(2013, 1, 7)); }

double MainState::today() const { return dayCount(todayOverride_.value_or(QDate::currentDate())); }

// A refused date leaves the old one standing. The floor drops the time of day, so 41281.75 is kept
// as 41281 and can equal a drawing's Datum.
bool MainState::setDateTimePicker1(double date) {
    if (!pickerTakes(date)) return false;
    DateTimePicker1 = std::floor(date);
    return true;
}

bool MainState::setDateTimePicker2(double date) {
    // Written as a negated condition so that NaN, which fails every comparison, is refused too.
    if (!(date >= kEarliestStartDate && pickerTakes(date))) return false;
    DateTimePicker2 = std::floor(date);
    return true;
}

// Opened at first use and replaced when Home or ZahlenFile has changed. The replacement destroys
// the old object, so a reference must not be kept across such a change.
HistoryFile& MainState::history() {
    if (!history_ || history_->path() != historyPath())
        history_ = std::make_unique<HistoryFile>(historyPath());
    return *history_;
}

void MainState::startupBegin() {
    dfb = today();
    SoundName = QStringLiteral("yippee.wav");
    LaufMax = 100000;
    sortieren = false;
}

void MainState::loadMessages(const QString& languageCode) {
    QString file = findProgramFile(Home, QStringLiteral("land/meldungen.txt.") + languageCode);
    if (!file.isEmpty()) messages.loadFile(file);
}

void MainState::updateLosnummerCaption() {
    LosnummerCaption = LosNr.isEmpty() ? messages.text(kEnterReplayMessage)
                                       : messages.text(kReplayWordMessage) + QStringLiteral(": ") + LosNr;
}

bool MainState::convertOldHistory() {
    // The name is set first, so historyPath() means the current file whatever the conversion
    // returns.
    ZahlenFile = QString::fromLatin1(HistoryFile::kFileName);
    return HistoryFile::convertOldFile(Home);
}

// An old history counts as a history too, so one still waiting for conversion is not hidden by the
// shipped drawings.
bool MainState::createFirstHistory() {
    QDir home(Home);
    if (QFileInfo::exists(historyPath()) ||
        QFileInfo::exists(home.filePath(QString::fromLatin1(HistoryFile::kOldFileName))))
        return false;
    QString shipped = findProgramFile(Home, QString::fromLatin1(kShippedDrawings));
    if (shipped.isEmpty()) return false;
    std::vector<TZiehung> records = readDrawingCsv(shipped);
    // The empty test comes first: nothing is created from an empty list, and front() and back()
    // below are valid.
    if (records.empty() || !history().createWith(records)) return false;
    // Whole in panel 0, which no hint replaces; panel 1 stays free for the hints.
    statusPanel0 = messages.text(kFirstStartNote)
                       .arg(records.size())
                       .arg(formatDdMmYyyy(records.front().Datum), formatDdMmYyyy(records.back().Datum));
    return true;
}

void MainState::seedRandomFromClock() {
    // The cast keeps the low 32 bits of the milliseconds, which repeat after about 49.7 days.
    random.seed(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

void MainState::startupDates() {
    // Takes DateTimePicker2 as it stands, so a stored start date has to be loaded before this
    // call.
    aktDatum = DateTimePicker2;
    setDateTimePicker1(today());
}

}  // namespace ko
