// Drawings entered, corrected and deleted by hand; the Replay number; a failed rewrite keeps the history.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <functional>

#include "core/Errors.h"
#include "support/StatePreset.h"
#include "support/TestHistory.h"

using namespace ko;
using kotest::drawing;

namespace {

// 2, 5 and 9 June 2021, each with an extra number of its own.
std::vector<TZiehung> june() {
    // The middle drawing has lucky number and Replay 0 and a Joker starting with 0, so tests that
    // correct it also cover zeros. The records stand in date order, which the checks by index rely
    // on.
    return {drawing(QDate(2021, 6, 2), {1, 2, 3, 10, 11, 12}, 4, 3, 5, {1, 2, 3, 4, 5, 6}),
            drawing(QDate(2021, 6, 5), {3, 11, 19, 24, 35, 41}, 9, 0, 0, {0, 4, 1, 9, 3, 7}),
            drawing(QDate(2021, 6, 9), {5, 6, 7, 8, 9, 10}, 2, 1, 13, {1, 2, 3, 4, 5, 6})};
}

// Fills the dialog's values from a record. The extra number is not copied, so an extra number in a
// record written afterwards comes from the template passed along with the values.
EntryValues valuesOf(const TZiehung& z) {
    EntryValues v;
    v.date = z.Datum;
    for (int i = 0; i < 6; ++i) v.numbers[i] = z.Zahlen[i];
    v.lucky = z.Glueckszahl;
    v.replay = z.Replay;
    // Each Joker digit travels as its own text, which lets a test put "x", "12" or "-1" into a
    // single box.
    for (int i = 0; i < 6; ++i) v.jokerTexts[i] = QString::number(z.Joker[i]);
    return v;
}

// Reads the dates straight from the file's bytes, in file order and with duplicates, so a test
// sees what was written and not what the state holds in memory. An empty file gives an empty list.
std::vector<QDate> datesIn(const QString& path) {
    QByteArray bytes = kotest::readFile(path);
    std::vector<QDate> dates;
    // Steps by whole records; a remainder shorter than one record at the end is left out rather
    // than read past the buffer.
    for (qsizetype i = 0; i + TZiehung::kSize <= bytes.size(); i += TZiehung::kSize)
        dates.push_back(
            dateOf(TZiehung::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData() + i)).Datum));
    return dates;
}

// The index counts from 0 and is not checked against the file's size, so a caller must know that
// the record exists.
TZiehung recordAt(const QString& path, int index) {
    QByteArray bytes = kotest::readFile(path);
    return TZiehung::fromBytes(reinterpret_cast<const uint8_t*>(bytes.constData() + index * TZiehung::kSize));
}

// Tells an append from a rewrite: writing into the existing file keeps its inode, while putting a
// new file in its place changes it. A file that cannot be examined gives 0.
ino_t inodeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_ino;
}

struct EntryFixture : kotest::Fixture {
    explicit EntryFixture(const std::vector<TZiehung>& records = june()) : kotest::Fixture(records) {}
    // Opens the dialog on the drawing of `date`, lets `edit` change its values, presses OK.
    template <class Edit>
    void enter(QDate date, Edit edit) {
        // The date has to be evaluated first, because the template is chosen by the date the state
        // currently stands on.
        evaluate(date);
        TZiehung entryTemplate = state.entryTemplate();
        EntryValues values = valuesOf(entryTemplate);
        edit(values);
        state.BitBtn8Click(entryTemplate, values);
    }
};

}  // namespace

// 4 June has no drawing, so the template is the newest one, 9 June, and not the neighbour of 5
// June. Asking for the template also moves the current date to the drawing it returns.
TEST(ManualEntry, TemplateIsTheDrawingOfTheDateElseTheNewest) {
    EntryFixture f;
    f.state.setDateTimePicker1(dayCount(QDate(2021, 6, 5)));
    EXPECT_EQ(f.state.entryTemplate(), june()[1]);
    EXPECT_EQ(dateOf(f.state.dates().aktDatum), QDate(2021, 6, 5));
    f.state.setDateTimePicker1(dayCount(QDate(2021, 6, 4)));
    EXPECT_EQ(f.state.entryTemplate(), june()[2]);
    EXPECT_EQ(dateOf(f.state.dates().aktDatum), QDate(2021, 6, 9));
}

// The typed 41, 3, 19, 11, 35, 24 are the stored numbers in another order, so sorting gives 3, 11,
// 19, 24, 35, 41 again. The Joker digits must keep the order they were typed in, as their position
// counts.
TEST(ManualEntry, CorrectedNumbersAreSortedAndKeepTheExtraNumber) {
    EntryFixture f;
    f.enter(QDate(2021, 6, 5), [](EntryValues& v) {
        v.numbers = {41, 3, 19, 11, 35, 24};
        v.jokerTexts = {"9", "0", "0", "1", "2", "3"};
    });
    // Stops the test unless all three records are there, since the next step reads the second one
    // by its index.
    ASSERT_EQ(datesIn(f.state.historyPath()),
              (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 5), QDate(2021, 6, 9)}));
    TZiehung middle = recordAt(f.state.historyPath(), 1);
    EXPECT_EQ(middle.Zahlen, (std::array<uint8_t, 6>{3, 11, 19, 24, 35, 41}));
    EXPECT_EQ(middle.Zusatzzahl, 9);
    EXPECT_EQ(middle.Joker, (std::array<uint8_t, 6>{9, 0, 0, 1, 2, 3}));
    EXPECT_EQ(middle.Glueckszahl, 0) << "lucky number 0 and Replay 0 of an older record stay as they were";
    EXPECT_EQ(middle.Replay, 0);
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 5)) << "the template's date is shown again";
}

// Changing the date in the dialog adds a drawing and leaves the template's own record in place. 7
// June falls before the newest record and is merged in; 12 June lies after 9 June and is appended.
TEST(ManualEntry, NewDateIsMergedInOrAppended) {
    EntryFixture between;
    between.enter(QDate(2021, 6, 5), [](EntryValues& v) { v.date = dayCount(QDate(2021, 6, 7)); });
    EXPECT_EQ(datesIn(between.state.historyPath()),
              (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 5), QDate(2021, 6, 7), QDate(2021, 6, 9)}));
    EXPECT_EQ(dateOf(between.state.shown().Datum1), QDate(2021, 6, 5));

    EntryFixture after;
    ino_t before = inodeOf(after.state.historyPath());
    after.enter(QDate(2021, 6, 5), [](EntryValues& v) { v.date = dayCount(QDate(2021, 6, 12)); });
    EXPECT_EQ(datesIn(after.state.historyPath()),
              (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 5), QDate(2021, 6, 9), QDate(2021, 6, 12)}));
    EXPECT_EQ(inodeOf(after.state.historyPath()), before) << "appended in place, not rewritten";
    // The fourth record is the new one; its 9 is the extra number of the 5 June template.
    EXPECT_EQ(recordAt(after.state.historyPath(), 3).Zusatzzahl, 9);
}

// Six records become four: 28 May is dropped and the two of 7 June give way to the single entry.
// Keeping 31 May and 4 June shows that both the weekday and the date decide what is dropped.
TEST(ManualEntry, MergeReplacesEveryRecordOfTheDateAndDropsEarlyWednesdays) {
    std::vector<TZiehung> records{drawing(QDate(1986, 5, 28), {1, 2, 3, 4, 5, 6}),  // Wednesday: dropped
                                  drawing(QDate(1986, 5, 31), {1, 2, 3, 4, 5, 7}),  // Saturday: stays
                                  drawing(QDate(1986, 6, 4), {1, 2, 3, 4, 5, 8}),   // Wednesday: stays
                                  drawing(QDate(1986, 6, 7), {1, 2, 3, 4, 5, 9}),
                                  drawing(QDate(1986, 6, 7), {1, 2, 3, 4, 5, 10}),  // the same date twice
                                  drawing(QDate(1986, 6, 11), {1, 2, 3, 4, 5, 11})};
    EntryFixture f(records);
    f.enter(QDate(1986, 6, 7), [](EntryValues& v) { v.numbers = {42, 41, 40, 39, 38, 37}; });
    EXPECT_EQ(datesIn(f.state.historyPath()),
              (std::vector{QDate(1986, 5, 31), QDate(1986, 6, 4), QDate(1986, 6, 7), QDate(1986, 6, 11)}));
    EXPECT_EQ(recordAt(f.state.historyPath(), 2).Zahlen, (std::array<uint8_t, 6>{37, 38, 39, 40, 41, 42}));
}

// 27 May lies before the last record, so it is merged and not appended. The one record it would
// stand in front of is dropped in the same pass, and the entry must still be written after 24 May.
TEST(ManualEntry, EntryIsKeptWhenEveryLaterRecordIsAnEarlyWednesday) {
    EntryFixture f(
        {drawing(QDate(1986, 5, 24), {1, 2, 3, 4, 5, 6}), drawing(QDate(1986, 5, 28), {1, 2, 3, 4, 5, 7})});
    f.enter(QDate(1986, 5, 24), [](EntryValues& v) { v.date = dayCount(QDate(1986, 5, 27)); });
    EXPECT_EQ(datesIn(f.state.historyPath()), (std::vector{QDate(1986, 5, 24), QDate(1986, 5, 27)}));
}

// The six numbers are valid and only the fourth Joker box is not, so this catches a write that
// starts before all the boxes have been converted.
TEST(ManualEntry, JokerTextThatIsNoNumberWritesNothing) {
    EntryFixture f;
    QByteArray before = kotest::readFile(f.state.historyPath());
    EXPECT_THROW(f.enter(QDate(2021, 6, 5),
                         [](EntryValues& v) {
                             v.numbers = {1, 2, 3, 4, 5, 6};
                             v.jokerTexts[3] = "x";
                         }),
                 Error);
    EXPECT_EQ(kotest::readFile(f.state.historyPath()), before);
}

// No drawing exists for 3 June, so the template falls back to 9 June. Passing no values stands for
// Cancel: the file stays untouched and the view moves to the template, at position 2 counted from
// 0.
TEST(ManualEntry, CancelledDialogShowsTheTemplateDateAgain) {
    EntryFixture f;
    QByteArray before = kotest::readFile(f.state.historyPath());
    f.state.setDateTimePicker1(dayCount(QDate(2021, 6, 3)));
    TZiehung entryTemplate = f.state.entryTemplate();
    f.state.BitBtn8Click(entryTemplate, std::nullopt);
    EXPECT_EQ(kotest::readFile(f.state.historyPath()), before);
    EXPECT_EQ(dateOf(f.state.shown().Datum1), QDate(2021, 6, 9));
    EXPECT_EQ(f.state.shown().Position, 2);
}

// A history without records and one without a file both throw before a template is returned, the
// latter as a FileError.
TEST(ManualEntry, EmptyOrMissingHistoryOpensNoDialog) {
    EntryFixture empty(std::vector<TZiehung>{});
    EXPECT_THROW(empty.state.entryTemplate(), Error);
    kotest::Fixture missing({}, false);
    EXPECT_THROW(missing.state.entryTemplate(), FileError);
}

TEST(ManualEntry, EnteringAndDeletingAreRefusedWhileAnUpdateRuns) {
    EntryFixture f;
    f.evaluate(QDate(2021, 6, 5));
    // Taken before the flag is set, because asking for a template is itself refused while an
    // update runs.
    TZiehung entryTemplate = f.state.entryTemplate();
    QByteArray before = kotest::readFile(f.state.historyPath());
    ko::StatePreset::updateRunning(f.state) = true;
    EXPECT_THROW(f.state.entryTemplate(), Error);
    EXPECT_THROW(f.state.BitBtn8Click(entryTemplate, valuesOf(entryTemplate)), Error);
    EXPECT_THROW(f.state.BitBtn4Click(), Error);
    EXPECT_EQ(kotest::readFile(f.state.historyPath()), before);
}

TEST(ManualEntry, DeleteRemovesEveryRecordOfTheShownDate) {
    auto records = june();
    // Puts a second 5 June record directly behind the first, which keeps the file in date order.
    records.insert(records.begin() + 2, drawing(QDate(2021, 6, 5), {7, 8, 9, 10, 11, 12}));
    EntryFixture twice(records);
    twice.evaluate(QDate(2021, 6, 5));
    EXPECT_EQ(twice.state.BitBtn4Click(), 2);
    EXPECT_EQ(datesIn(twice.state.historyPath()), (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 9)}));
    EXPECT_EQ(dateOf(twice.state.shown().Datum1), QDate(2021, 6, 9)) << "the next later drawing is shown";
    EXPECT_FALSE(QFile::exists(twice.dir.filePath("Zahlen.da~")));

    // With the newest drawing deleted there is no later one to show, so the view falls back to the
    // one before it, 5 June.
    EntryFixture newest;
    newest.evaluate(QDate(2021, 6, 9));
    EXPECT_EQ(newest.state.BitBtn4Click(), 1);
    EXPECT_EQ(datesIn(newest.state.historyPath()), (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 5)}));
    EXPECT_EQ(dateOf(newest.state.shown().Datum1), QDate(2021, 6, 5));
}

// A folder under the temporary file's name makes creating that file fail. Entering and deleting
// use different temporary names, so each is blocked by its own.
TEST(ManualEntry, FailedTemporaryFileLeavesTheHistoryByteForByte) {
    struct Case {
        const char* tempName;
        std::function<void(EntryFixture&)> rewrite;
    } cases[] = {
        {"ZahlenCH.dat~",
         [](EntryFixture& f) {
             // Keeping the date at 5 June forces a rewrite; a date after 9 June would be appended
             // and never need the temporary file.
             f.enter(QDate(2021, 6, 5), [](EntryValues& v) { v.numbers = {1, 2, 3, 4, 5, 6}; });
         }},
        {"Zahlen.da~",
         [](EntryFixture& f) {
             // Deleting acts on the shown date, so the drawing has to be shown first.
             f.evaluate(QDate(2021, 6, 5));
             f.state.BitBtn4Click();
         }},
    };
    for (const Case& c : cases) {
        EntryFixture f;
        QByteArray before = kotest::readFile(f.state.historyPath());
        ASSERT_TRUE(QDir(f.dir.path()).mkdir(c.tempName));  // a folder holds the temporary name
        try {
            c.rewrite(f);
            ADD_FAILURE() << c.tempName << ": no error";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(c.tempName)) << e.message().toStdString();
        }
        EXPECT_EQ(kotest::readFile(f.state.historyPath()), before) << c.tempName;
    }
}

// Another program appends while the dialog is open: the entry is placed by the file as it is when it is
// written, so 10 June goes before the 12 June appended meanwhile instead of after it.
TEST(ManualEntry, AppendOrMergeIsDecidedAgainstTheFileAsItIsThen) {
    EntryFixture f;
    f.evaluate(QDate(2021, 6, 9));
    TZiehung entryTemplate = f.state.entryTemplate();
    // A second object on the same path plays the other program; the state has already handed out
    // its template and is not told of the new record.
    HistoryFile(f.state.historyPath()).append({drawing(QDate(2021, 6, 12), {1, 2, 3, 4, 5, 6})});
    EntryValues values = valuesOf(entryTemplate);
    values.date = dayCount(QDate(2021, 6, 10));
    f.state.BitBtn8Click(entryTemplate, values);
    EXPECT_EQ(datesIn(f.state.historyPath()),
              (std::vector{QDate(2021, 6, 2), QDate(2021, 6, 5), QDate(2021, 6, 9), QDate(2021, 6, 10),
                           QDate(2021, 6, 12)}));
}

// A Joker box holds one digit: a record keeps Joker digits a Joker number can show and a drawings file take.
TEST(ManualEntry, AJokerBoxTakesOneDigit) {
    // Both texts are whole numbers, unlike "x", so they are refused for their range and not for
    // failing to convert.
    for (const char* text : {"12", "-1"}) {
        EntryFixture f;
        QByteArray before = kotest::readFile(f.state.historyPath());
        try {
            f.enter(QDate(2021, 6, 5), [&](EntryValues& v) { v.jokerTexts[2] = QString::fromLatin1(text); });
            ADD_FAILURE() << text << " was stored";
        } catch (const Error& e) {
            // The message counts the boxes from 1, so index 2 is reported as box 3.
            EXPECT_TRUE(e.message().contains("(Joker, Feld 3)")) << e.message().toStdString();
        }
        EXPECT_EQ(kotest::readFile(f.state.historyPath()), before) << text;
    }
}

TEST(ManualEntry, ReplayNumberIsTakenUnchecked) {
    kotest::Fixture f;
    // The caption takes its label from index 12, so the list needs 13 lines; the "x" in the others
    // would show up if a different line were used.
    QStringList lines(13, QStringLiteral("x"));
    lines[12] = QStringLiteral("Replay");
    f.state.setMessageLines(lines);
    f.state.LosnummerClick(QStringLiteral("7"));
    EXPECT_EQ(f.state.tips().LosnummerCaption, "Replay: 7");
    // No answer keeps the 7, whereas an empty answer counts as a value and clears the number,
    // leaving the bare label.
    f.state.LosnummerClick(std::nullopt);
    EXPECT_EQ(f.state.tips().LosNr, "7");
    f.state.LosnummerClick(QString());
    EXPECT_EQ(f.state.tips().LosNr, "");
    EXPECT_EQ(f.state.tips().LosnummerCaption, "Replay: ");
}
