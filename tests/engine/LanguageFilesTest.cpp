// The language files: the forward-only search, both loading modes, the export table and file formats, the
// check of the files against the windows.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/TextCheck.h"
#include "app/TextExport.h"
#include "core/Errors.h"
#include "formats/LanguageFiles.h"
#include "support/TestHistory.h"

using namespace ko;
using Files = std::map<QString, QByteArray>;
using kotest::readFile;
using kotest::writeFile;

namespace {

// Builds master entries in the order given, so an entry's index equals its control's position in
// the list. The search tests rely on this when they expect an index.
std::vector<MasterEntry> entriesNamed(const QStringList& controls, const QString& window = "Form1") {
    std::vector<MasterEntry> entries;
    for (const QString& c : controls) entries.push_back({window, c, c + " caption", c + " hint", "1"});
    return entries;
}

// Ends every line with CR LF, the last one too, as the line counts in the tests expect. Latin-1
// cannot hold Cyrillic, for example, so tests that need such letters build their bytes as UTF-8
// instead.
QByteArray masterOf(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }

// The window and name are fixed, which is enough where a control is tested alone. Tests that need
// several controls overwrite the name, and where needed the window and scope, afterwards.
ControlTexts control(ControlKind kind, const QString& caption, const QString& hint = {}, int tag = 0) {
    ControlTexts c;
    c.window = "Form1";
    c.name = "Control1";
    c.kind = kind;
    c.tag = tag;
    c.caption = caption;
    c.hint = hint;
    return c;
}

// A folder "land" with the files given as name → content.
struct LandFolder {
    QTemporaryDir dir;
    explicit LandFolder(const Files& files) {
        // The folder has to exist before the loop writes into it. It disappears with dir, so a
        // path taken from a LandFolder is of use only while that object lives.
        QDir(dir.path()).mkdir("land");
        for (const auto& [name, bytes] : files) writeFile(path(name), bytes);
    }
    QString path(const QString& name) const { return dir.filePath("land/" + name); }
    LanguageFiles files(const QString& code) const { return {path("bezeichch.txt"), code}; }
};

}  // namespace

TEST(LanguageSearch, LooksAtElevenEntriesFromTheLastMatch) {
    QStringList names;
    for (int i = 0; i < 13; ++i) names << QString("Label%1").arg(i);
    auto entries = entriesNamed(names);
    // The search looks at the start index and the ten after it. From 0 it covers 0 to 10, so
    // Label10 is found and Label11 is not. From 1 it covers 1 to 11 and reaches Label11.
    EXPECT_EQ(findEntry(entries, 0, "Form1", "Label10"), 10);  // the eleventh entry
    EXPECT_EQ(findEntry(entries, 0, "Form1", "Label11"), std::nullopt);
    EXPECT_EQ(findEntry(entries, 1, "Form1", "Label11"), 11);
    EXPECT_EQ(findEntry(entries, 3, "Form1", "Label2"), std::nullopt);  // never backwards
    EXPECT_EQ(findEntry(entries, 0, "Form2", "Label1"), std::nullopt);  // the window counts
    EXPECT_EQ(findEntry(entries, 0, "Form1", "label1"), std::nullopt);  // and the case
    // The start index itself is part of the search, and starting at the last of the 13 entries
    // must not run past the end of the list.
    EXPECT_EQ(findEntry(entries, 12, "Form1", "Label12"), 12);
}

TEST(LanguageSearch, TrimsTheNamesAndTakesTheFirstOfTwoEntries) {
    std::vector<MasterEntry> entries = {{" Form1 ", "\tLabel1  ", "first", "", "1"},
                                        {"Form1", "Label1", "second", "", "1"}};
    // Blanks and tabs around the window and the name do not count, so both entries match. The
    // start index decides which one is returned: from 0 the first, from 1 the second.
    EXPECT_EQ(findEntry(entries, 0, "Form1", "Label1"), 0);
    EXPECT_EQ(findEntry(entries, 1, "Form1", "Label1"), 1);
}

TEST(LanguageTexts, MasterModeAppliesCaptionHintAndCharset) {
    LandFolder land(
        {{"bezeichch.txt", masterOf({"Form1", "Label1", QString::fromUtf8("Grüß"), "Hinweis", "0",  //
                                     "Form1", "Label2", "Zwei", "", "zwei"})}});
    // No bezeichch.txt.en exists, so the captions, hints and character sets come from the master
    // itself, five lines to an entry.
    auto texts = LanguageTexts::load(land.files("en"));
    ASSERT_TRUE(texts);
    EXPECT_FALSE(texts->translationMode());
    // Each successful call moves the search position to the entry it found. The order of the calls
    // is therefore part of the test: asking for Label1 again after Label2 finds nothing.
    auto first = texts->next("Form1", "Label1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->caption, QString::fromUtf8("Grüß"));
    EXPECT_EQ(first->hint, "Hinweis");
    // 0 is a real character set and has to stay distinct from nullopt, which means that none is
    // given.
    EXPECT_EQ(first->charset, 0);
    // A character-set line that is not a number leaves the font alone; the texts still apply.
    auto second = texts->next("Form1", "Label2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->caption, "Zwei");
    EXPECT_EQ(second->charset, std::nullopt);
    EXPECT_FALSE(texts->next("Form1", "Label1"));  // behind the last match
}

TEST(LanguageTexts, TranslationModeTakesTwoLinesPerEntryAndNoCharset) {
    QByteArray translation = "\xEF\xBB\xBF" + QString::fromUtf8("Один\r\nподсказка\r\nДва\r\n\r\n").toUtf8();
    LandFolder land({{"bezeichch.txt", masterOf({"Form1", "Label1", "Eins", "", "0",  //
                                                 "Form1", "Label2", "Zwei", "", "0",  //
                                                 "Form1", "Label3", "Drei", "Tipp", "0"})},
                     {"bezeichch.txt.ru", translation}});
    auto texts = LanguageTexts::load(land.files("ru"));
    ASSERT_TRUE(texts);
    EXPECT_TRUE(texts->translationMode());
    auto first = texts->next("Form1", "Label1");
    EXPECT_EQ(first->caption, QString::fromUtf8("Один"));
    EXPECT_EQ(first->hint, QString::fromUtf8("подсказка"));
    // The master names character set 0 for this entry, but in translation mode it is not passed
    // on.
    EXPECT_EQ(first->charset, std::nullopt);
    EXPECT_EQ(texts->next("Form1", "Label2")->caption, QString::fromUtf8("Два"));
    // A translation that ends early leaves the later entries their master texts.
    auto third = texts->next("Form1", "Label3");
    EXPECT_EQ(third->caption, "Drei");
    EXPECT_EQ(third->hint, "Tipp");
}

TEST(LanguageTexts, ReadsEveryByteOrderMark) {
    const QString caption = QString::fromUtf8("Größe €");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (QChar c : caption + "\r\n\r\n") {
        // One operand is a QByteArray so that the plus joins two bytes; two chars would be added
        // as numbers. The euro sign, U+20AC, becomes AC 20 here and 20 AC in the big-endian array.
        utf16le += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
        utf16be += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xFF));
    }
    // The first form has no mark and must be read as Windows-1252, where 80 is the euro sign; in
    // Latin-1 it would be a control character. The literal is split after \xDF because the
    // following e would otherwise be taken as another hex digit.
    for (const QByteArray& bytes : {QByteArray("Gr\xF6\xDF"
                                               "e \x80\r\n\r\n"),
                                    "\xEF\xBB\xBF" + (caption + "\r\n\r\n").toUtf8(), utf16le, utf16be}) {
        LandFolder land(
            {{"bezeichch.txt", masterOf({"Form1", "Label1", "x", "", "1"})}, {"bezeichch.txt.fr", bytes}});
        auto texts = LanguageTexts::load(land.files("fr"));
        EXPECT_EQ(texts->next("Form1", "Label1")->caption, caption) << bytes.toHex().toStdString();
    }
}

TEST(LanguageTexts, AMissingMasterIsNoLanguageAndAnUnreadableFileAnError) {
    LandFolder none(Files{});
    // A missing master gives an empty result, not an exception, so a caller has to test what load
    // returns before using it.
    EXPECT_FALSE(LanguageTexts::load(none.files("de")));
    LandFolder unreadable({{"bezeichch.txt", masterOf({"Form1", "Label1", "x", "", "1"})}});
    QDir(unreadable.dir.path()).mkdir("land/bezeichch.txt.en");  // exists, but is no file
    // A translation that exists but cannot be read must not be treated like one that is absent.
    // Otherwise the master's texts would appear and hide the problem.
    EXPECT_THROW(LanguageTexts::load(unreadable.files("en")), FileError);
}

TEST(LanguageFiles, RadioAndMessageFilesLieBesideTheMaster) {
    LandFolder land(Files{{"Radio2.txt.tr", "bir\r\niki\r\n"}});
    LanguageFiles files = land.files("tr");
    // The language code is appended to the full name bezeichch.txt. The message and radio files
    // follow the same pattern in the same folder.
    EXPECT_EQ(files.translation(), land.path("bezeichch.txt.tr"));
    EXPECT_EQ(files.messages(), land.path("meldungen.txt.tr"));
    EXPECT_EQ(readRadioItems(files, 2), (QStringList{"bir", "iki"}));
    // Only Radio2 was written. A radio file that does not exist gives nullopt, which is different
    // from a file with no items.
    EXPECT_EQ(readRadioItems(files, 1), std::nullopt);
    EXPECT_EQ(languageIndex("cz"), 7);
    // The codes are the program's own: Czech is cz here, and the ISO code cs is unknown.
    EXPECT_EQ(languageIndex("cs"), std::nullopt);
}

TEST(TextExport, NumbersUseTheDecimalComma) {
    // A sign, blanks around the number and an exponent are allowed, and digits on one side of the
    // comma are enough. A point, trailing text or a lack of digits makes it ordinary text. It
    // matters for the export, which leaves out a label showing just a number.
    for (const char* number : {"30", "0,50", "-1", " 7 ", "+2,", ",5", "1,5E3"})
        EXPECT_TRUE(isNumberText(number)) << number;
    for (const char* text : {"", "0.50", "1.000", "30 Tage", "2er", "1xxxxx", ",", "-"})
        EXPECT_FALSE(isNumberText(text)) << text;
}

TEST(TextExport, TheTableDecidesWhatIsWritten) {
    using K = ControlKind;
    ControlTexts hiddenItem = control(K::MenuItem, "&Export");
    hiddenItem.visible = false;
    struct Case {
        ControlTexts control;
        bool written;
        QString captionLine;
        QString charset;
    };
    // The same text is treated differently by kind. A number is skipped on a label or check box
    // but kept on a button. An empty caption drops a label without a hint, yet a radio button is
    // still written. An edit box never exports its content: its hint stands in the caption line
    // too, and with a number as hint it is skipped.
    const Case cases[] = {
        {control(K::MenuItem, "&Export"), true, "&Export", "1"},
        {hiddenItem, false, "", ""},
        {control(K::Label, "30"), false, "", ""},
        {control(K::Label, "", "a hint"), true, "", "1"},
        {control(K::Label, ""), false, "", ""},
        {control(K::Label, "Banner", "", 1), false, "", ""},
        {control(K::CheckBox, "0,50"), false, "", ""},
        {control(K::CheckBox, "Samstag"), true, "Samstag", "1"},
        {control(K::Button, "123456"), true, "123456", "1"},
        {control(K::Panel, ""), false, "", ""},
        {control(K::Form, "Titel"), true, "Titel", "1"},
        {control(K::RadioButton, ""), true, "", "1"},
        {control(K::TabPage, "Joker"), true, "Joker", "1"},
        {control(K::RadioGroup, ""), true, "", "1"},
        {control(K::EditBox, "text", "Proxy"), true, "Proxy", "1"},
        {control(K::EditBox, "text", "80"), false, "", ""},
        {control(K::EditBox, "text"), false, "", ""},
    };
    for (const Case& c : cases) {
        std::optional<MasterEntry> entry = exportEntry(c.control);
        SCOPED_TRACE(int(c.control.kind));
        SCOPED_TRACE(c.control.caption.toStdString());
        // This stops the test on a mismatch, so the lines below use the entry only when it was
        // expected and is there.
        ASSERT_EQ(entry.has_value(), c.written);
        if (!entry) continue;
        EXPECT_EQ(entry->caption, c.captionLine);
        EXPECT_EQ(entry->hint, c.control.hint);
        EXPECT_EQ(entry->charset, c.charset);
    }
    ControlTexts charset0 = control(K::Label, "Text");
    // The rows above leave the character set at its default, which is written as 1. An explicit 0
    // must come through as 0.
    charset0.charset = 0;
    EXPECT_EQ(exportEntry(charset0)->charset, "0");
}

TEST(TextExport, WritesTheMasterAndItsTemplateByteForByte) {
    std::vector<MasterEntry> entries = {
        {"Form1", "Label1", QString::fromUtf8("Größe"), "", "1"},
        {"Form3", "Edit1", "Hinweis\nzwei Zeilen", "Hinweis\nzwei Zeilen", "0"}};
    QTemporaryDir dir;
    QString path = dir.filePath("texte.txt");
    writeExport(path, entries);
    EXPECT_EQ(readFile(path),
              QByteArray("Form1\r\nLabel1\r\nGr\xF6\xDF"
                         "e\r\n\r\n1\r\n"
                         "Form3\r\nEdit1\r\nHinweis zwei Zeilen\r\nHinweis zwei Zeilen\r\n0\r\n"));
    // The template beside the master is UTF-16 with the low byte first. It holds only caption and
    // hint, two lines per entry, so two entries give four lines without window, name or character
    // set.
    QByteArray trans("\xFF\xFE", 2);
    for (QChar c : QString::fromUtf8("Größe\r\n\r\nHinweis zwei Zeilen\r\nHinweis zwei Zeilen\r\n"))
        trans += QByteArray(1, char(c.unicode() & 0xFF)) + char(c.unicode() >> 8);
    EXPECT_EQ(readFile(path + ".trans"), trans);
}

TEST(TextExport, AMasterBeyondWindows1252IsWrittenAsUtf8) {
    // Cyrillic has no place in Windows-1252, so the whole master switches to UTF-8. The mark at
    // its start is what tells a reader so; without it the file would be read as Windows-1252.
    QByteArray bytes = masterFileBytes({{"Form1", "Label1", QString::fromUtf8("Тираж"), "", "1"}});
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + QString::fromUtf8("Form1\r\nLabel1\r\nТираж\r\n\r\n1\r\n").toUtf8());
}

namespace {

// The order of the controls matters, because the check walks through them and searches the master
// forwards. The master in fittingFiles lists the three labels in this same order.
std::vector<ControlTexts> windowControls() {
    std::vector<ControlTexts> controls;
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        ControlTexts c = control(ControlKind::Label, QString(name) + " caption");
        c.name = name;
        controls.push_back(c);
    }
    // A tagged label is not exported, so the master needs no entry for it. fittingFiles has none,
    // and the check must not report that.
    ControlTexts tagged = control(ControlKind::Label, "Banner", "", 1);
    tagged.name = "Label43";
    controls.push_back(tagged);
    return controls;
}

// Line n holds message n, counted from 0. Messages for which messageIsRead is false are left
// empty, and the check must accept that. emptyLine blanks one more, and -1 blanks none, since no
// line has that number.
QByteArray messagesWith(int lines, int emptyLine) {
    QByteArray bytes;
    for (int n = 0; n < lines; ++n)
        bytes += (n == emptyLine || !messageIsRead(n) ? QByteArray() : "Meldung " + QByteArray::number(n)) +
                 "\r\n";
    return bytes;
}

// A master of the three labels in their order, and the radio and message files of `code` as they should be.
Files fittingFiles(const QString& code) {
    // These files match what the check expects: three, five and two radio items and the full
    // number of messages. A test then spoils or replaces single files, so the problems reported
    // come from its own change.
    return {{"bezeichch.txt", masterOf({"Form1", "Label1", "a", "", "1", "Form1", "Label2", "b", "", "1",
                                        "Form1", "Label3", "c", "", "1"})},
            {"Radio1.txt." + code, "1\r\n2\r\n3\r\n"},
            {"Radio2.txt." + code, "1\r\n2\r\n3\r\n4\r\n5\r\n"},
            {"Radio3.txt." + code, "1\r\n2\r\n"},
            {"meldungen.txt." + code, messagesWith(ko::kMessageCount, -1)}};
}

}  // namespace

TEST(TextCheck, FilesThatFitHaveNoProblemAndGermanNeedsNoTranslation) {
    Files english = fittingFiles("en");
    // Three master entries need six lines here, a caption and an empty hint for each. The German
    // folder below has no such file, as the master's own captions serve for German.
    english["bezeichch.txt.en"] = "a\r\n\r\nb\r\n\r\nc\r\n\r\n";
    LandFolder land(english);
    EXPECT_EQ(checkLanguageFiles(land.path("bezeichch.txt"), {"en"}, windowControls()), QStringList());
    LandFolder german(fittingFiles("de"));
    EXPECT_EQ(checkLanguageFiles(german.path("bezeichch.txt"), {"de"}, windowControls()), QStringList());
}

TEST(TextCheck, NamesEveryKindOfProblem) {
    // Label2 stands before Label1, Label43 is tagged, Label9 does not exist; Label3 has no entry.
    LandFolder land(
        {{"bezeichch.txt", masterOf({"Form1", "Label2",  "b", "", "1", "Form1", "Label1", "a", "", "1",
                                     "Form1", "Label43", "x", "", "1", "Form1", "Label9", "",  "", "1"})},
         {"bezeichch.txt.fr", "a\r\n\r\nb\r\n"},
         {"Radio1.txt.fr", "1\r\n2\r\n"},
         {"Radio2.txt.fr", "1\r\n2\r\n3\r\n4\r\n5\r\n"},
         {"meldungen.txt.fr", messagesWith(40, 12)}});
    // The whole list is compared, so the order counts and nothing may be added: first the master,
    // then the translation, the radio files and the messages. Label1 is found at entry 1, which
    // leaves Label2 at entry 0 behind the search. Label2 is therefore unreachable, not missing,
    // while Label3 has no entry at all. The four entries call for 4 * 2 = 8 translation lines, and
    // Radio2 fits and is not named.
    EXPECT_EQ(
        checkLanguageFiles(land.path("bezeichch.txt"), {"fr"}, windowControls()),
        QStringList({"bezeichch.txt: entry 0 (Form1 Label2) cannot be reached",
                     "bezeichch.txt: entry 2 (Form1 Label43) cannot be reached",
                     "bezeichch.txt: entry 3 (Form1 Label9) cannot be reached",
                     "bezeichch.txt: no entry for Form1 Label3",
                     "bezeichch.txt.fr: 3 lines, 8 expected (two per entry of the master)",
                     "Radio1.txt.fr: 2 items, 3 expected", "Radio3.txt.fr: missing",
                     QStringLiteral("meldungen.txt.fr: 40 lines, at least %1 expected").arg(kMessageCount),
                     "meldungen.txt.fr: message 12 is empty"}));
}

// A file of a language written with letters of its own that holds letters the language does not use was
// decoded in the wrong encoding (UTF-8 without its byte-order mark reads as Windows-1252) or is in another
// language's script.
TEST(TextCheck, NamesLettersForeignToTheLanguage) {
    struct Case {
        const char* code;
        const char* name;
        const char* items;  // the two items of RadioGroup3 in UTF-8
    };
    const Case cases[] = {
        {"ru", "Russian", "как часто\r\nдавно не было\r\n"},
        {"cz", "Czech", "jak často\r\nopožděná\r\n"},
        {"pl", "Polish", "jak często\r\nzaległe\r\n"},
        {"tr", "Turkish", "ne sıklıkta\r\ngeciken İ\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString radio3 = QString("Radio3.txt.") + c.code;
        // Only %1 and %2 are filled here. The line number keeps the highest placeholder, so it is
        // still open for arg(1) and arg(2) further down.
        const QString foreign = QString("%1: line %3 holds letters %2 does not use (").arg(radio3, c.name);
        Files files = fittingFiles(c.code);
        files[QString("bezeichch.txt.") + c.code] = "a\r\n\r\nb\r\n\r\nc\r\n\r\n";
        files[radio3] = QByteArray("\xEF\xBB\xBF") + c.items;
        // The temporary LandFolder lives until the end of the full expression, so its files are
        // still on disk while the check reads them.
        EXPECT_EQ(checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {c.code}, windowControls()),
                  QStringList());
        // Without its byte-order mark.
        files[radio3] = c.items;
        // The Polish ę is stored as C4 99, for example, and without the mark it reads as Ä and a
        // trade mark sign. Polish has no Ä, so the file is named.
        QStringList problems =
            checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {c.code}, windowControls());
        // One problem per file, for the first line that does not fit. In the Russian file the
        // second line is garbled as well but gets no message of its own.
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].startsWith(foreign.arg(1))) << problems[0].toStdString();
        // In another script: German, Cyrillic or another of the four.
        files[radio3] = QByteArray("\xEF\xBB\xBF") + "Joker\r\n" +
                        (c.code == QLatin1String("ru")   ? "Größe"
                         : c.code == QLatin1String("cz") ? "łza"
                                                         : "Жук");
        problems = checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {c.code}, windowControls());
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].startsWith(foreign.arg(2))) << problems[0].toStdString();
    }
}

// A master that lost or gained a line shifts every entry after it, so names become captions.
TEST(TextCheck, NamesAMasterWhoseLinesAreNotWholeEntries) {
    Files files = fittingFiles("de");
    QByteArray master = files["bezeichch.txt"];
    // Three entries make 15 lines, and the extra one makes 16. The complete entries before it
    // still fit, so this is the only problem.
    files["bezeichch.txt"] = master + "Form1\r\n";
    QStringList problems =
        checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {"de"}, windowControls());
    EXPECT_EQ(problems, QStringList{"bezeichch.txt: 16 lines, not a multiple of 5 (5 per entry)"});
    // A line lost in the first entry: the window's name is read as a control's.
    files["bezeichch.txt"] = master.mid(master.indexOf("\r\n") + 2);
    // Cutting through the first line break leaves 14 lines, and each following line moves up by
    // one place within its entry.
    problems = checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {"de"}, windowControls());
    // Only the first problem is compared, as the shifted names can cause more after it. value(0)
    // gives an empty string for an empty list, so a check that finds nothing fails here without
    // reading past the end.
    EXPECT_EQ(problems.value(0), "bezeichch.txt: 14 lines, not a multiple of 5 (5 per entry)");
}

namespace {

// A main window with a menu, controls outside its pages, two pages, two inner pages on the second, and a
// dialog; each with a letter of its own as designed.
std::vector<ControlTexts> scopedControls() {
    struct Row {
        const char* window;
        const char* name;
        ControlKind kind;
        const char* scope;
    };
    // The test below addresses these rows by index, so a row inserted or moved changes which
    // control its captions go to. The scope reads like a path: /TabSheet2/Inner1/ lies on Inner1,
    // which lies on TabSheet2. A page's own tab belongs to the level above it, and the item of the
    // Sprache1 menu has a scope without the leading slash.
    const Row rows[] = {
        {"Form1", "Aktualisieren1", ControlKind::MenuItem, "/"},
        {"Form1", "Deutsch1", ControlKind::MenuItem, "Sprache1/"},
        {"Form1", "BitBtn1", ControlKind::Button, "/"},
        {"Form1", "TabSheet1", ControlKind::TabPage, "/"},
        {"Form1", "Button2", ControlKind::Button, "/TabSheet1/"},
        {"Form1", "TabSheet2", ControlKind::TabPage, "/"},
        {"Form1", "Button3", ControlKind::CheckBox, "/TabSheet2/"},
        {"Form1", "Inner1", ControlKind::TabPage, "/TabSheet2/"},
        {"Form1", "Button4", ControlKind::Button, "/TabSheet2/Inner1/"},
        {"Form1", "Inner2", ControlKind::TabPage, "/TabSheet2/"},
        {"Form1", "Button5", ControlKind::Label, "/TabSheet2/Inner2/"},
        {"Form6", "BitBtn4", ControlKind::Button, "/"},
    };
    std::vector<ControlTexts> controls;
    for (const Row& row : rows) {
        // The size is read before the control is added, so row 0 gets &A, row 2 gets &C and row 11
        // gets &L. With twelve different letters nothing clashes until a test changes a caption.
        ControlTexts c =
            control(row.kind, QString("&") + QChar(static_cast<char16_t>(u'A' + controls.size())));
        c.window = row.window;
        c.name = row.name;
        c.scope = row.scope;
        controls.push_back(c);
    }
    return controls;
}

}  // namespace

// Two controls that can be reached at once and share an access key: the key only moves the focus. Reachable
// at once are the menu bar, the controls outside the pages, the current page and its current inner page;
// a menu's items and each dialog stand on their own. The check reads the captions a language gives, from the
// master for German and from the translation for the others.
TEST(TextCheck, NamesAccessKeysSharedByControlsReachableAtOnce) {
    struct Case {
        const char* what;
        // The key is the row's index in scopedControls. A row that is not listed keeps its
        // designed letter.
        std::map<int, const char*> captions;  // changed from the designed "&A", "&B", ...
        QStringList clashes;
    };
    // The expected clashes fit one rule: within a window, two controls meet when one scope begins
    // with the other. "/" begins /TabSheet1/, so the menu bar meets that page's button, while
    // /TabSheet1/ and /TabSheet2/ never meet. Upper and lower case count as the same key, the
    // message shows the capital, and pairs are named in row order.
    const Case cases[] = {
        {"every letter its own", {}, {}},
        {"menu bar and a button, either case",
         {{0, "&Update"}, {2, "&update database"}},
         {"Form1 Aktualisieren1 and Form1 BitBtn1 share the access key U"}},
        {"a page's tab and a control on it",
         {{3, "&Tipp"}, {4, "&Tipps"}},
         {"Form1 TabSheet1 and Form1 Button2 share the access key T"}},
        {"an inner page and the page around it",
         {{6, "&Rows"}, {8, "&Random"}},
         {"Form1 Button3 and Form1 Button4 share the access key R"}},
        {"the menu bar and an inner page",
         {{0, "&Oblicz"}, {10, "&Ogolne"}},
         {"Form1 Aktualisieren1 and Form1 Button5 share the access key O"}},
        {"three at once: every two named",
         {{0, "&Aktualisieren"}, {2, "Tipp &abgeben"}, {4, "&Auswahl"}},
         {"Form1 Aktualisieren1 and Form1 BitBtn1 share the access key A",
          "Form1 Aktualisieren1 and Form1 Button2 share the access key A",
          "Form1 BitBtn1 and Form1 Button2 share the access key A"}},
        {"never at once: two pages, two inner pages, a menu's items, a dialog",
         {{4, "&Zahl"},
          {6, "&Ziehung"},
          {8, "&Liste"},
          {10, "&Los"},
          {1, "&Yes"},
          {2, "&Yellow"},
          {11, "&Year"}},
         {}},
        {"a doubled & is no key", {{0, "Save && &Quit"}, {2, "Tom && Jerry"}, {11, "&&Q"}}, {}},
        {"Cyrillic",
         {{0, "&Обновить"}, {2, "&обновить базу"}},
         {QString::fromUtf8("Form1 Aktualisieren1 and Form1 BitBtn1 share the access key О")}},
    };
    const std::vector<ControlTexts> controls = scopedControls();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList master, translation;
        for (size_t i = 0; i < controls.size(); ++i) {
            auto changed = c.captions.find(static_cast<int>(i));
            QString caption =
                changed == c.captions.end() ? controls[i].caption : QString::fromUtf8(changed->second);
            // The changed caption goes into both forms at once: a master entry of five lines here
            // and a translation entry of two lines below. Which of them reaches the disk depends
            // on the language.
            master << controls[i].window << controls[i].name << caption << ""
                   << "1";
            translation << caption << "";
        }
        for (const QString& code : {QString("de"), QString("ru")}) {
            // This supplies radio and message files that fit, so access keys are all that is left
            // to report. Its master knows only three labels and is replaced.
            Files files = fittingFiles(code);
            // Written as UTF-8 with its mark because one case has Cyrillic captions, which
            // masterOf could not keep.
            files["bezeichch.txt"] = (master.join("\r\n") + "\r\n").toUtf8().prepend("\xEF\xBB\xBF");
            if (code == "ru") {
                // The translation gives the captions; the master's own stay as designed.
                QStringList designed;
                for (const ControlTexts& control : controls)
                    designed << control.window << control.name << control.caption << ""
                             << "1";
                // The designed letters do not clash. A check that took its captions from the
                // master for Russian would find nothing and fail the cases that expect a clash.
                files["bezeichch.txt"] = masterOf(designed);
                files["bezeichch.txt.ru"] =
                    (translation.join("\r\n") + "\r\n").toUtf8().prepend("\xEF\xBB\xBF");
            }
            QStringList expected;
            // The message names the file that gave the captions: the master for German, the
            // translation for Russian.
            for (const QString& clash : c.clashes)
                expected << (code == "de" ? "bezeichch.txt: " : "bezeichch.txt.ru: ") + clash;
            // The controls passed in keep their designed captions in every case and supply only
            // window, name, kind and scope of interest here. A reported clash can therefore come
            // only from the captions in the files.
            EXPECT_EQ(checkLanguageFiles(LandFolder(files).path("bezeichch.txt"), {code}, controls), expected)
                << code.toStdString();
        }
    }
}
