// The engine's failures as the windows word them: a sentence of the message list of the interface language,
// with the file or the value in it.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "core/Errors.h"
#include "core/TextCodec.h"
#include "formats/HistoryFile.h"
#include "formats/MessageList.h"
#include "generation/NumberChoice.h"
#include "generation/NumberPool.h"
#include "support/ReplayTestSupport.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

const char* const kCodes[] = {"de", "en", "fr", "it", "sp", "tr", "ru", "nl", "cz", "pl"};

MessageList shippedMessages(const char* code) {
    MessageList messages;
    EXPECT_TRUE(
        messages.loadFile(QStringLiteral(KUGEL_PROJECT_LAND "/meldungen.txt.") + QLatin1String(code)));
    return messages;
}

// A host that words failures from the English list, as the window words them from the interface language's.
struct EnglishHost : QuietHost {
    MessageList list = shippedMessages("en");
    QString failureText(const Error& error) const override { return list.failureText(error); }
};

// The failure the step raises; an error without a sentence when it raises none.
Error failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        return error;
    }
    ADD_FAILURE() << "the step did not fail";
    return Error(QString());
}

}  // namespace

TEST(FailureTexts, ThePlaceHoldersTakeTheSubjectAndTheDetail) {
    MessageList m;
    m.setLines({"Konnte nicht gelesen werden: ", "'%1' ist kein Wert", "%1 ist größer als %2", "%2 vor %1"});
    struct Case {
        int number;
        QString subject, detail, expected;
    };
    const Case cases[] = {
        {0, "a.hlt", "Permission denied", "Konnte nicht gelesen werden: a.hlt: Permission denied"},
        {0, "a.hlt", "", "Konnte nicht gelesen werden: a.hlt"},
        {1, "x", "Zeile 2", "'x' ist kein Wert: Zeile 2"},
        {2, "a.hlt", "1 MiB", "a.hlt ist größer als 1 MiB"},
        {3, "a.hlt", "1 MiB", "1 MiB vor a.hlt"},
        {2, "%2.hlt", "50%1", "%2.hlt ist größer als 50%1"},  // place holders in the values stay as they are
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.failureText(Error("the German message", c.number, c.subject, c.detail)).toStdString(),
                  c.expected.toStdString());
    EXPECT_EQ(m.failureText(Error("the German message", 9, "a.hlt")).toStdString(), "the German message")
        << "no such line";
    EXPECT_EQ(m.failureText(Error("no sentence")).toStdString(), "no sentence");
}

// The history written by another program, a file too large to read, a weight of the number choice that is
// no whole number or makes the list too long: each reads in every language, and orakel's German message
// stays.
TEST(FailureTexts, TheEnginesFailuresReadInEveryLanguage) {
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("ZahlenCH.dat"));
    kotest::writeFile(history, {});
    const QString text = dir.filePath(QStringLiteral("gross.hlt"));
    kotest::writeFile(text, QByteArray(kMaxTextFileSize + 1, '1'));
    const QString hugeHistory = dir.filePath(QStringLiteral("riesig/ZahlenCH.dat"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("riesig"))));
    QFile huge(hugeHistory);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(HistoryFile::kMaxSize + 24));  // sparse
    huge.close();

    int holder = ::open(QFile::encodeName(history + ".lock").constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    const Error busy = failureOf([&] {
        HistoryFile file(history);
        file.setLockWait(std::chrono::milliseconds(10));
        file.append(kotest::juneHistory());
    });
    ::close(holder);
    const Error tooLargeText = failureOf([&] { readTextLines(text, kMaxTextFileSize); });
    const Error tooLargeHistory = failureOf([&] { HistoryFile(hugeHistory).snapshot(); });
    NumberChoice choice;
    choice.checked.fill(false);
    choice.checked[5] = true;
    choice.weight[5] = QStringLiteral("viel");
    const Error notWhole = failureOf([&] { choice.poolFromWeights(); });
    choice.weight[5] = QString::number(kMaxPoolEntries + 1);
    const Error tooHeavy = failureOf([&] { choice.poolFromWeights(); });

    struct Case {
        const Error& error;
        QString german;   // what orakel prints begins so
        QString english;  // the window's words in English
    };
    const QString h = QDir::toNativeSeparators(history), t = QDir::toNativeSeparators(text),
                  g = QDir::toNativeSeparators(hugeHistory);
    const Case cases[] = {
        {busy, "Die Ziehungsdatei \"" + history + "\" wird gerade von einem anderen Programm geschrieben",
         "The drawings file " + h + " is being written by another program; please try again later"},
        {tooLargeText, "Die Datei \"" + text + "\" ist größer als 1 MiB",
         "The file " + t + " is larger than 1 MiB and is not read"},
        {tooLargeHistory, "Die Datei \"" + hugeHistory + "\" ist 65 MiB groß",
         "The file " + g + " is larger than 64 MiB and is not read"},
        {notWhole, "Die Gewichtung \"viel\" der Zahl 5 ist keine ganze Zahl.",
         "The weight \"viel\" of number 5 is not a whole number"},
        {tooHeavy, "Mit der Gewichtung 100001 der Zahl 5 hätte die Liste mehr als 100000 Einträge.",
         "With the weight 100001 of number 5 the list would have more than 100000 entries"},
    };
    std::map<QString, MessageList> lists;
    for (const char* code : kCodes) lists[QLatin1String(code)] = shippedMessages(code);
    for (const Case& c : cases) {
        EXPECT_TRUE(c.error.message().startsWith(c.german)) << c.error.message().toStdString();
        EXPECT_EQ(lists["en"].failureText(c.error).toStdString(), c.english.toStdString());
        for (const auto& [code, list] : lists) {
            QString shown = list.failureText(c.error);
            EXPECT_TRUE(shown.contains(c.error.subject()) && shown.contains(c.error.detail()))
                << code.toStdString() << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains(QLatin1Char('%')))
                << code.toStdString() << ": " << shown.toStdString();
        }
    }
    // The list's limit is written into the sentence of a weight that makes the list too long.
    for (const auto& [code, list] : lists)
        EXPECT_TRUE(list.text(kWeightTooLargeMessage).contains(QString::number(kMaxPoolEntries)))
            << code.toStdString();
}

// A threshold or a seed typed into an input box that is no whole number names the box in the sentence.
TEST(FailureTexts, AnAnswerThatIsNoWholeNumberNamesItsBox) {
    kotest::BasicFixture<EnglishHost> f(kotest::juneHistory());
    f.state.setMessages(shippedMessages("en"));
    const Error threshold =
        failureOf([&] { f.state.SpeedButton4Click(kotest::answer(QStringLiteral("six"))); });
    EXPECT_TRUE(threshold.message().startsWith("\"six\" ist keine ganze Zahl"))
        << threshold.message().toStdString();
    EXPECT_EQ(f.host.failureText(threshold).toStdString(),
              "'six' is not a valid integer value: Hit threshold");

    f.evaluate(QDate(2021, 6, 5));
    f.state.BitBtn9Click(kotest::answer(QStringLiteral("abc")));
    EXPECT_EQ(f.host.messages.join(u'|').toStdString(),
              "The parameter analysis failed\n\n'abc' is not a valid integer value: Seed");
}
