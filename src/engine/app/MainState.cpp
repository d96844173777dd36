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

// Lets paths be formed by plain concatenation, as historyPath does with Home.
QString endingInSlash(QString folder) {
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder;
}

}  // namespace

MainState::MainState(Host& h, QString home) : host(h), Home(endingInSlash(std::move(home))) {
    dates_.DateTimePicker2 = designedStartDate();
    // The limits are looked up by the spinner's own index, so both tables must cover every
    // spinner.
    for (size_t n = 0; n < calculation_.spinners.size(); ++n)
        calculation_.spinners[n] = {Parameters::UpDownMin[n], Parameters::UpDownMax[n]};
}

double MainState::designedStartDate() { return dayCount(QDate(2013, 1, 7)); }

double MainState::today() const { return dayCount(todayOverride_.value_or(QDate::currentDate())); }

// The fraction of a day is dropped: 41000.75 is stored as 41000. entryTemplate compares a record's
// Datum with this value for equality, so a time of day left in it would prevent a match.
bool MainState::setDateTimePicker1(double date) {
    if (!pickerTakes(date)) return false;
    dates_.DateTimePicker1 = std::floor(date);
    return true;
}

bool MainState::setDateTimePicker2(double date) {
    // Written as a negated "in range" test so that NaN, for which every comparison is false, is
    // refused as well.
    if (!(date >= kEarliestStartDate && pickerTakes(date))) return false;
    dates_.DateTimePicker2 = std::floor(date);
    return true;
}

HistoryFile& MainState::history() {
    // Created on first use and then kept, so callers share one HistoryFile. A changed path would
    // replace the object and invalidate references handed out before.
    if (!history_ || history_->path() != historyPath())
        history_ = std::make_unique<HistoryFile>(historyPath());
    return *history_;
}

// LaufMax is provisional here: startupSettingsEnd overwrites it from the spinner.
void MainState::startupBegin() {
    dates_.dfb = today();
    tips_.SoundName = QStringLiteral("yippee.wav");
    calculation_.LaufMax = 100000;
    tips_.sortieren = false;
}

void MainState::loadMessages(const QString& languageCode) {
    QString file = findProgramFile(Home, QStringLiteral("land/meldungen.txt.") + languageCode);
    if (!file.isEmpty()) messages_.loadFile(file);
}

void MainState::updateLosnummerCaption() {
    tips_.LosnummerCaption = tips_.LosNr.isEmpty()
                                 ? messages_.text(kEnterReplayMessage)
                                 : messages_.text(kReplayWordMessage) + QStringLiteral(": ") + tips_.LosNr;
}

bool MainState::convertOldHistory() { return HistoryFile::convertOldFile(Home); }

bool MainState::createFirstHistory() {
    QDir home(Home);
    // Either file blocks the creation: a current history must not be replaced, and an old one is
    // what convertOldHistory works from.
    if (QFileInfo::exists(historyPath()) ||
        QFileInfo::exists(home.filePath(QString::fromLatin1(HistoryFile::kOldFileName))))
        return false;
    QString shipped = findProgramFile(Home, QString::fromLatin1(kShippedDrawings));
    if (shipped.isEmpty()) return false;
    std::vector<TZiehung> records = readDrawingCsv(shipped);
    // The empty test comes first, so no empty history is created and front() and back() below have
    // a record.
    if (records.empty() || !history().createWith(records)) return false;
    // Whole in panel 0, which no hint replaces; panel 1 stays free for the hints.
    statusBar_.setPanel0(
        messages_.text(kFirstStartNote)
            .arg(records.size())
            .arg(formatDdMmYyyy(records.front().Datum), formatDdMmYyyy(records.back().Datum)));
    return true;
}

void MainState::seedRandomFromClock() {
    // The cast keeps the low 32 bits of the milliseconds, so starts a moment apart get different
    // seeds.
    random_.seed(static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch()));
}

void MainState::startupSettingsEnd() {
    // With today at 41000, a start date of 40993 stays, while 40994 becomes kEarliestStartDate.
    if (dates_.DateTimePicker2 > today() - 7) dates_.DateTimePicker2 = kEarliestStartDate;
    // The spinner counts thousands: position 100 gives 100000 runs.
    calculation_.LaufMax = params_.UpDown[spin::kRunsInThousands] * 1000;
    if (online_.ProxyHostEdit().isEmpty()) online_.setProxyPortEdit(QStringLiteral("80"));
    settingsRead_ = true;
}

// Call after startupSettingsEnd, which may still replace DateTimePicker2; otherwise aktDatum would
// keep the start date from before that correction.
void MainState::startupDates() {
    dates_.aktDatum = dates_.DateTimePicker2;
    setDateTimePicker1(today());
}

}  // namespace ko
