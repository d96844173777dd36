// The settings store file and the settings read at start-up and written at shutdown.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "app/Settings.h"
#include "support/TestHistory.h"

using namespace ko;

namespace {

// A fixed today, since the rule for the start date counts back from it; with the real clock the
// expected dates would shift.
const QDate kToday(2024, 5, 20);

// The reader must return true for whatever it is given here, damaged, cut or even empty text
// included. Bad lines show up as missing values, not as a failure.
QSettings::SettingsMap parse(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QSettings::SettingsMap values;
    EXPECT_TRUE(readRegistryExport(buffer, values));
    return values;
}

QByteArray exported(const QSettings::SettingsMap& values) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(writeRegistryExport(buffer, values));
    return buffer.data();
}

// The two header lines and the section line that a written store starts with. Tests append value
// lines to it, so it has to match the writer's bytes, line breaks included.
const QByteArray kFileStart =
    "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\r\n";

// A program folder with a store file beside it and main states started on them.
struct Store {
    // The folder lasts as long as the Store, so a second start in the same test finds the file
    // that the first one wrote.
    QTemporaryDir dir;
    QuietHost host;
    QString file() const { return dir.filePath(QStringLiteral("OrakelCH.reg")); }
    // Stops short of reading the settings. Tests use this to look at the state during the reading,
    // or to shut down before it.
    std::unique_ptr<MainState> fresh() {
        auto s = std::make_unique<MainState>(host, dir.path());
        s->setSettingsFile(file());
        s->setToday(kToday);
        s->startupBegin();
        return s;
    }
    std::unique_ptr<MainState> start(const WindowCallbacks& window = {}) {
        auto s = fresh();
        startupSettings(*s, window);
        return s;
    }
    // Reads the given values straight from the map, without a store file, so a test can hand in
    // types and gaps that it chooses itself.
    std::unique_ptr<MainState> read(const SettingsValues& values, const WindowCallbacks& window = {}) {
        auto s = fresh();
        readSettings(*s, values, window);
        return s;
    }
};

// Every value away from its designed default, as a user leaves them.
void changeEverything(MainState& s) {
    for (int r = 0; r < 14; ++r) {
        // Within a row the steps 0, 7, 14 to 35 stay different modulo 42, so each row gets six
        // different numbers from 1 to 42. Row index 12, box 1: 36 + 7 = 43, modulo 42 is 1, so the
        // box holds 2.
        for (int b = 0; b < 6; ++b) s.setBoxText(r, b, QString::number(1 + (r * 3 + b * 7) % 42));
        s.setLuckyText(r, QString::number(1 + r % 6));
    }
    for (int n = 1; n <= 35; ++n) s.setCheckBox(n, !s.params().CheckBox[n]);
    s.setCheckBox(box::kSaturdayDrawings, true);  // not both filters off: that would be mended on reading
    // One below the maximum, and three below it for spinner 8. That keeps the values inside the
    // range, so that reading them back does not clamp them and break the comparison.
    for (int n = 1; n <= 21; ++n)
        if (n != 19) s.setUpDown(n, Parameters::UpDownMax[n] - (n == 8 ? 3 : 1));
    s.setRadioGroup1(2);
    s.setRadioGroup2(1);
    s.slip().setNeuerSchein(1);
    s.slip().setPageformat(2);
    s.slip().setLand(3);
    s.slip().setTippTop(60);
    s.slip().setTippLeft(40);
    s.mainWindow().setSprache(1);
    s.slip().setScheinBild(QStringLiteral("SwissLos"));
    // Numbers with leading zeros, and a lot that is switched off but has digits. A number stored
    // as an integer would lose the zeros, and one stored just for enabled lots would be lost.
    s.slip().setJokerLot(0, {true, {0, 4, 1, 9, 3, 7}});
    s.slip().setJokerLot(1, {false, {9, 9, 9, 0, 0, 1}});
    s.slip().setJokerLot(2, {true, {1, 2, 3, 4, 5, 6}});
    s.setLosNr(QStringLiteral("1234567"));
    s.slip().setZWEIPREIS(QStringLiteral("0,70"));
    s.slip().setEINPREIS(QStringLiteral("1,40"));
    s.online().setURLEdit(QStringLiteral("http://example.org/"));
    // A proxy host has to be set for the port 3128 to survive: without a host the reading puts the
    // port back to 80.
    s.online().setProxyHostEdit(QStringLiteral("proxy.local"));
    s.online().setProxyPortEdit(QStringLiteral("3128"));
    s.online().setServer(QStringLiteral("http://127.0.0.1:8080/"));
    // Far more than seven days before kToday, so the reading accepts it and does not replace it
    // with the earliest date.
    s.setDateTimePicker2(dayCount(QDate(2021, 2, 1)));
}

// Builds the values in memory and writes no file. A later start on the same store therefore still
// finds nothing and shows the designed defaults, which the group test relies on.
SettingsValues everythingChanged(Store& store) {
    auto s = store.fresh();
    changeEverything(*s);
    return settingsToWrite(*s, true, 700, 900);
}

}  // namespace

// The names come out in sorted order. The date is a double of 41281 days, stored low byte first. A
// text with a line break does not fit in a quoted line, so it is written as UTF-16 bytes with a
// closing zero: a, line break, b, end.
TEST(SettingsStore, WritesEachTypeAsARegistryExport) {
    QSettings::SettingsMap values{{"Zahl", 30},
                                  {"Minus", -1},
                                  {"Text", QStringLiteral("C:\\a \"b\" \u00e4")},
                                  {"Datum", dateBytes(dayCount(QDate(2013, 1, 7)))},
                                  {"Zeilen", QStringLiteral("a\nb")}};
    QByteArray bytes = exported(values);
    EXPECT_EQ(bytes, kFileStart +
                         "\"Datum\"=hex:00,00,00,00,20,28,e4,40\r\n"
                         "\"Minus\"=dword:ffffffff\r\n"
                         "\"Text\"=\"C:\\\\a \\\"b\\\" \xC3\xA4\"\r\n"
                         "\"Zahl\"=dword:0000001e\r\n"
                         "\"Zeilen\"=hex(1):61,00,0a,00,62,00,00,00\r\n"
                         "\r\n");
    QSettings::SettingsMap back = parse(bytes);
    EXPECT_EQ(back, values);
    // The types are checked too, because a value that comes back as another type would end the
    // reading of its whole group.
    EXPECT_EQ(back["Zahl"].typeId(), QMetaType::Int);
    EXPECT_EQ(back["Datum"].typeId(), QMetaType::QByteArray);
    EXPECT_EQ(back["Text"].typeId(), QMetaType::QString);
}

TEST(SettingsStore, ReadsWhatItCanOfAHandWrittenFile) {
    // A name counts when it stands in the program's own section and its value is complete. Dropped
    // are a dword without exactly eight hex digits, a text without its closing quote or with
    // something after it, half a byte, the type hex(b) and the default value. A backslash at the
    // line end continues a binary value, and plain line feeds are accepted.
    QByteArray text =
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "\"Outside\"=dword:00000001\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Other]\r\n"
        "\"Other\"=dword:00000001\r\n\r\n"
        "[HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\OrakelCH]\n"
        "\"Dword\"=dword:0000001e\n"
        "\"Negative\"=dword:FFFFFFFF\n"
        "\"Short\"=dword:1e\n"
        "\"BadDigit\"=dword:0000001g\n"
        "\"Text\"=\"C:\\\\a \\\"b\\\"\"\n"
        "\"Open\"=\"no end\n"
        "\"Trailing\"=\"x\" y\n"
        "\"Binary\"=hex:00,e0,\\\n"
        "  e4,40\n"
        "\"HalfByte\"=hex:00,0\n"
        "\"Empty\"=hex:\n"
        "\"Qword\"=hex(b):00,00,00,00,00,00,00,00\n"
        "\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"
        "garbage line\n"
        "@=\"default\"\n"
        "\"Umlaut\"=\"\xE4\"";  // Windows-1252, no line break at the end
    // FFFFFFFF is read as a signed 32-bit number, hence -1. The binary value needs its length of 4
    // spelled out, since it begins with a zero byte that would otherwise end the literal at once.
    // An empty binary value counts as a value.
    QSettings::SettingsMap expected{{"Dword", 30},
                                    {"Negative", -1},
                                    {"Text", QStringLiteral("C:\\a \"b\"")},
                                    {"Binary", QByteArray("\x00\xe0\xe4\x40", 4)},
                                    {"Empty", QByteArray()},
                                    {"Lines", QStringLiteral("a\nb")},
                                    {"Umlaut", QStringLiteral("\u00e4")}};
    EXPECT_EQ(parse(text), expected);

    // The same letter in the other two encodings. The single byte E4 above is not valid UTF-8 and
    // is read as Windows-1252; here C3 A4 is read as UTF-8, and the last text is UTF-16 announced
    // by its byte order mark.
    QByteArray utf8 = kFileStart + "\"Umlaut\"=\"\xC3\xA4\"\r\n";
    EXPECT_EQ(parse(utf8)["Umlaut"], QStringLiteral("\u00e4"));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom);
    QByteArray regedit = utf16.encode(QString::fromUtf8(utf8));
    EXPECT_EQ(parse(regedit)["Umlaut"], QStringLiteral("\u00e4"));
}

TEST(SettingsStore, ATruncatedFileGivesOnlyWholeValues) {
    Store store;
    QSettings::SettingsMap all = everythingChanged(store);
    QByteArray bytes = exported(all);
    // Cuts the file at every third byte, from nothing at all upwards. The uncut file is compared
    // separately at the end, because steps of three need not land on the full size.
    for (qsizetype cut = 0; cut <= bytes.size(); cut += 3) {
        QSettings::SettingsMap part = parse(bytes.left(cut));
        for (auto it = part.cbegin(); it != part.cend(); ++it) {
            // Only the last line can be cut; a binary value cut after a whole byte is shorter, never
            // different.
            QVariant original = all.value(it.key());
            // A date of eight bytes cut after four whole bytes still parses, as a shorter array,
            // so a prefix is allowed. The start date reading turns such a value into the earliest
            // date. A name not in the full set has no original and fails here.
            bool shorterBinary = original.typeId() == QMetaType::QByteArray &&
                                 original.toByteArray().startsWith(it.value().toByteArray());
            EXPECT_TRUE(it.value() == original || shorterBinary) << cut << " " << it.key().toStdString();
        }
    }
    EXPECT_EQ(parse(bytes), all);
}

// Two round trips: first the designed defaults, then values that all differ from them. The second
// is the stronger proof, since a setting that was not read back would just show its default again.
TEST(Settings, FirstStartWritesEveryValueAndTheNextStartReadsThemBack) {
    Store store;
    auto first = store.start();
    EXPECT_EQ(first->slip().TippTop(), 53);
    EXPECT_EQ(first->slip().TippLeft(), 32);
    EXPECT_EQ(first->slip().Land(), 1);
    EXPECT_EQ(first->dates().DateTimePicker2, dayCount(QDate(2013, 1, 7)));
    EXPECT_EQ(first->online().URLEdit(), kMakerWebAddress);
    EXPECT_EQ(first->online().ProxyPortEdit(), "80");
    EXPECT_EQ(first->calculation().LaufMax, 50000);
    EXPECT_TRUE(first->tips().sortieren);
    EXPECT_FALSE(QFile::exists(store.file())) << "reading creates nothing";

    ASSERT_TRUE(writeSettings(*first, true, 504, 609));
    SettingsValues written = loadSettingsFile(store.file());
    // An equal count together with each name being present means that the file holds no further
    // names.
    ASSERT_EQ(written.size(), static_cast<qsizetype>(settingNames().size()));
    for (const SettingName& name : settingNames()) {
        ASSERT_TRUE(written.contains(name.name)) << name.name.toStdString();
        QMetaType::Type type = name.type == SettingType::Dword    ? QMetaType::Int
                               : name.type == SettingType::String ? QMetaType::QString
                                                                  : QMetaType::QByteArray;
        EXPECT_EQ(written[name.name].typeId(), type) << name.name.toStdString();
    }
    // The store's own spelling of the name; a lookup under any other spelling finds nothing.
    EXPECT_EQ(written["Chekcbox4"], 1);
    EXPECT_EQ(written["Combobox1"], "-");
    EXPECT_EQ(written["Joker1Zahl"], "000000");

    changeEverything(*first);
    ASSERT_TRUE(writeSettings(*first, true, 700, 900));
    auto second = store.start();
    // Compares every setting at once, but the window size is passed in on both sides and so proves
    // nothing here. The checks below look at the size and at the state itself.
    EXPECT_EQ(settingsToWrite(*second, true, 700, 900), settingsToWrite(*first, true, 700, 900));
    EXPECT_EQ(second->mainWindow().windowHeight(), 700);
    EXPECT_EQ(second->mainWindow().windowWidth(), 900);
    EXPECT_EQ(second->tips().rows[12].boxes[1], first->tips().rows[12].boxes[1]);
    EXPECT_EQ(second->params().UpDown, first->params().UpDown);
    EXPECT_EQ(second->params().CheckBox, first->params().CheckBox);
    EXPECT_EQ(second->slip().jokerLots()[0].digits, (std::array<int, 6>{0, 4, 1, 9, 3, 7}));
    EXPECT_TRUE(second->slip().jokerLots()[2].enabled);
    EXPECT_EQ(second->tips().LosNr, "1234567");
    EXPECT_EQ(second->online().Server(), "http://127.0.0.1:8080/");
    EXPECT_EQ(second->dates().DateTimePicker2, dayCount(QDate(2021, 2, 1)));
    // The number of runs is not stored but worked out from the spinner, in thousands: the default
    // 50000 belongs to a spinner at 50.
    EXPECT_EQ(second->calculation().LaufMax, first->params().UpDown[spin::kRunsInThousands] * 1000);
}

// The second argument tells whether the window has its normal size. With false the size and
// position passed in are ignored: a new file gets none, and an existing one keeps 700, 900 and 40,
// 30 instead of taking 1000 and 1900.
TEST(Settings, ShutdownWhileMaximisedKeepsTheStoredSize) {
    Store store;
    auto s = store.start();
    ASSERT_TRUE(writeSettings(*s, false, 1000, 1900));
    EXPECT_FALSE(loadSettingsFile(store.file()).contains("height"));
    EXPECT_FALSE(loadSettingsFile(store.file()).contains("left"));
    ASSERT_TRUE(writeSettings(*s, true, 700, 900, QPoint(40, 30)));
    ASSERT_TRUE(writeSettings(*s, false, 1000, 1900, QPoint(0, 0)));
    SettingsValues stored = loadSettingsFile(store.file());
    EXPECT_EQ(stored["height"], 700);
    EXPECT_EQ(stored["width"], 900);
    EXPECT_EQ(stored["left"], 40);
    EXPECT_EQ(stored["top"], 30);
    EXPECT_EQ(store.start()->mainWindow().windowPosition(), QPoint(40, 30));
}

// The callbacks run in the middle of the reading, so what they see shows which values have been
// read by then. The complete check stays off until the end, so it does not run on half-filled
// rows.
TEST(Settings, ReadsInTheStartupOrder) {
    Store store;
    SettingsValues values = everythingChanged(store);
    auto s = store.fresh();
    std::vector<std::pair<int, int>> sizes;
    WindowCallbacks window;
    // Called once for the height, while the width is still 0, and again for the width. That gives
    // the two entries 700, 0 and 700, 900.
    window.resizeWindow = [&](int height, int width) {
        EXPECT_FALSE(s->tips().sortieren);
        sizes.emplace_back(height, width);
    };
    // Without this flag the checks inside the callback would pass unnoticed if it were not called
    // at all.
    bool languageApplied = false;
    window.applyLanguage = [&](int sprache) {
        EXPECT_EQ(sprache, 1);
        EXPECT_FALSE(s->tips().sortieren) << "the rows are filled while the complete check waits";
        EXPECT_FALSE(s->tips().rows[13].isEmpty()) << "group B comes before the language";
        EXPECT_TRUE(s->slip().jokerLots()[0].enabled) << "the Joker settings come before the language";
        EXPECT_TRUE(s->tips().LosNr.isEmpty()) << "Losnummer comes after the language";
        QStringList lines(55, QString());
        lines[12] = QStringLiteral("Replay-Nr");
        s->setMessageLines(lines);
        languageApplied = true;
    };
    readSettings(*s, values, window);
    EXPECT_TRUE(languageApplied);
    EXPECT_EQ(s->tips().LosnummerCaption, "Replay-Nr: 1234567");
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{700, 0}, {700, 900}}));
    EXPECT_TRUE(s->tips().sortieren);
}

// The settings are read in groups. A value of the wrong type ends its group at that point: what
// came before it stays read, the rest keeps its default, and the other groups go on. Example: with
// UpDown3 broken, Sprache and UpDown2 are read, UpDown4 and the number boxes are not, while
// TippTop in another group is.
TEST(Settings, AValueOfTheWrongTypeEndsOnlyItsGroup) {
    struct Case {
        const char* broken;
        QVariant wrong;
        std::vector<const char*> read;      // as stored
        std::vector<const char*> defaults;  // as on a first start
        std::function<void(const MainState&)> more;
    };
    // The lists are samples from the groups, chosen on both sides of the broken value.
    // RadioGroup1, Joker2, Server and Losnummer show values whose failure leaves the neighbours
    // listed with them untouched.
    const std::vector<Case> cases{
        {"Chekcbox5",
         QStringLiteral("1"),
         {"Chekcbox4", "NeuerSchein", "RadioGroup1", "Sprache", "Edit107", "Joker1Zahl", "EINPREIS",
          "URLEdit", "Server", "DateTimePicker2"},
         {"Chekcbox5", "Chekcbox6", "Chekcbox35", "Papierformat"},
         [](const MainState& s) {
             // The defaults 53 and 32 are set just before TippTop is read, not at the start of the
             // group. Ending at Chekcbox5 does not get that far, so the offsets stay 0, and the
             // window height stays 0 although 700 is stored.
             EXPECT_EQ(s.slip().TippTop(), 0) << "a bad value before TippTop leaves the offsets 0";
             EXPECT_EQ(s.slip().TippLeft(), 0);
             EXPECT_EQ(s.mainWindow().windowHeight(), 0);
             EXPECT_EQ(s.slip().Land(), 1);
         }},
        {"UpDown3",
         QStringLiteral("2"),
         {"Sprache", "UpDown2", "TippTop", "Chekcbox35", "Joker3", "ZWEIPREIS", "ProxyHostEdit"},
         {"UpDown3", "UpDown4", "UpDown21", "Edit1", "Edit107", "Combobox1", "Combobox14"},
         {}},
        {"TippTop",
         QStringLiteral("60"),
         {"Chekcbox35", "Land", "RadioGroup2"},
         {"TippTop", "TippLeft"},
         [](const MainState& s) {
             // Here the reading got as far as the defaults, so TippLeft is 32 and not 0, although
             // its stored 40 was not reached.
             EXPECT_EQ(s.slip().TippLeft(), 32) << "the offsets' defaults come before TippTop";
         }},
        {"Sprache",
         QStringLiteral("1"),
         {"TippLeft", "RadioGroup2", "Joker1", "ZWEIPREIS"},
         {"Sprache", "UpDown1", "UpDown21", "Edit1", "Combobox14"},
         {}},
        {"ZWEIPREIS",
         1,
         {"Combobox14", "Losnummer", "Browser", "URLEdit", "DateTimePicker2"},
         {"ZWEIPREIS", "EINPREIS"},
         {}},
        {"ProxyHostEdit",
         QByteArray("x"),
         {"URLEdit", "Server", "DateTimePicker2", "EINPREIS"},
         {"ProxyHostEdit", "ProxyPortEdit"},
         {}},
        {"URLEdit",
         3,
         {"Server", "DateTimePicker2", "EINPREIS"},
         {"URLEdit", "ProxyHostEdit", "ProxyPortEdit"},
         [](const MainState& s) { EXPECT_EQ(s.online().URLEdit(), kMakerWebAddress); }},
        {"Server", 5, {"ProxyPortEdit", "DateTimePicker2"}, {"Server"}, {}},
        {"RadioGroup1", QStringLiteral("2"), {"RadioGroup2", "Sprache", "TippLeft"}, {"RadioGroup1"}, {}},
        {"Joker2", QStringLiteral("1"), {"Joker1", "Joker3", "Joker2Zahl", "Losnummer"}, {"Joker2"}, {}},
        {"Losnummer", 7, {"ZWEIPREIS", "Joker1Zahl"}, {"Losnummer"}, {}},
    };
    Store store;
    const SettingsValues stored = everythingChanged(store);
    // No file has been written yet, so this start gives the true defaults. They differ from the
    // stored values, which is what lets the loop tell a value that was read from one that was not.
    const SettingsValues designed = settingsToWrite(*store.start(), true, 700, 900);
    for (const Case& c : cases) {
        // A copy for each case, so that one value at a time is broken.
        SettingsValues values = stored;
        values[QLatin1String(c.broken)] = c.wrong;
        auto s = store.read(values);
        SettingsValues now = settingsToWrite(*s, true, 700, 900);
        for (const char* name : c.read) EXPECT_EQ(now[name], stored[name]) << c.broken << ": " << name;
        for (const char* name : c.defaults) EXPECT_EQ(now[name], designed[name]) << c.broken << ": " << name;
        if (c.more) c.more(*s);
    }
}

// With both filters off a search would examine no drawing, so this pair is turned into both on.
// One filter off is a valid choice and stays as stored.
TEST(Settings, BothWeekdayFiltersOffStartWithBoth) {
    struct Case {
        int saturday, wednesday;
        bool expectSaturday, expectWednesday;
    } cases[] = {{0, 0, true, true}, {0, 1, false, true}, {1, 0, true, false}};
    Store store;
    for (const Case& c : cases) {
        auto s = store.read({{"Chekcbox16", c.saturday}, {"Chekcbox17", c.wednesday}});
        EXPECT_EQ(s->params().CheckBox[box::kSaturdayDrawings], c.expectSaturday)
            << c.saturday << c.wednesday;
        EXPECT_EQ(s->params().CheckBox[box::kWednesdayDrawings], c.expectWednesday)
            << c.saturday << c.wednesday;
    }
}

// A number is taken as it is, 5 included. Any other type is reduced to 0 or 1: "1" and "True" give
// 1, other texts and bytes give 0. Unlike other values of the wrong type this one does not end its
// group, which the check box read along with it proves.
TEST(Settings, NeuerScheinFallsBackToAFlag) {
    struct Case {
        QVariant stored;
        int expected;
    };
    const std::vector<Case> cases{{5, 5},
                                  {QStringLiteral("1"), 1},
                                  {QStringLiteral("True"), 1},
                                  {QStringLiteral("0"), 0},
                                  {QStringLiteral("ja"), 0},
                                  {QByteArray("\x01"), 0}};
    Store store;
    for (const Case& c : cases) {
        auto s = store.read({{"NeuerSchein", c.stored}, {"Chekcbox1", 1}});
        EXPECT_EQ(s->slip().neuerSchein(), c.expected) << c.stored.toString().toStdString();
        EXPECT_TRUE(s->params().CheckBox[box::kPreferFrequentPairs]) << "group A goes on";
    }
}

// A missing value gives the designed date, 7 January 2013, but a value that is there and unusable
// gives the earliest date. A date less than seven days old, or in the future, counts as unusable:
// today - 6 is replaced, today - 7 stays.
TEST(Settings, StartDateFallsBackAndFollowsTheSevenDayRule) {
    const double today = dayCount(kToday);
    const double earliest = MainState::kEarliestStartDate;
    struct Case {
        const char* what;
        // Empty means that the name is left out of the values, which is a different case from a
        // name with a bad value.
        std::optional<QVariant> stored;
        double expected;
    };
    // The last case has a time of day: today - 365.75 is a quarter of a day into today - 366, and
    // the fraction is dropped.
    const std::vector<Case> cases{
        {"absent", std::nullopt, dayCount(QDate(2013, 1, 7))},
        {"a text", QStringLiteral("01.02.2021"), earliest},
        {"four bytes", QByteArray(4, '\0'), earliest},
        {"not a number", dateBytes(std::nan("")), earliest},
        {"before the picker's minimum", dateBytes(dayCount(QDate(1980, 1, 1))), earliest},
        {"six days ago", dateBytes(today - 6), earliest},
        {"today", dateBytes(today), earliest},
        {"in the future", dateBytes(today + 30), earliest},
        {"seven days ago", dateBytes(today - 7), today - 7},
        {"a year ago, with a time", dateBytes(today - 365.75), today - 366},
    };
    Store store;
    for (const Case& c : cases) {
        SettingsValues values;
        if (c.stored) values["DateTimePicker2"] = *c.stored;
        EXPECT_EQ(store.read(values)->dates().DateTimePicker2, c.expected) << c.what;
    }
}

// Each character fills the box at its own place. In "04x9" the x gives 0 and the 9 still lands in
// the fourth box; missing places are 0 and a seventh digit is ignored. The integer 41937 has the
// wrong type and gives zeros, yet the lot's switch and the second lot are still read.
TEST(Settings, JokerNumbersFillTheirBoxesDigitByDigit) {
    struct Case {
        QVariant stored;
        std::array<int, 6> digits;
    };
    const std::vector<Case> cases{{QStringLiteral("041937"), {0, 4, 1, 9, 3, 7}},
                                  {QStringLiteral("04x9"), {0, 4, 0, 9, 0, 0}},
                                  {QStringLiteral("1234567"), {1, 2, 3, 4, 5, 6}},
                                  {QString(), {0, 0, 0, 0, 0, 0}},
                                  {41937, {0, 0, 0, 0, 0, 0}}};
    Store store;
    for (const Case& c : cases) {
        auto s =
            store.read({{"Joker1Zahl", c.stored}, {"Joker1", 1}, {"Joker2Zahl", QStringLiteral("555555")}});
        EXPECT_EQ(s->slip().jokerLots()[0].digits, c.digits) << c.stored.toString().toStdString();
        EXPECT_TRUE(s->slip().jokerLots()[0].enabled);
        EXPECT_EQ(s->slip().jokerLots()[1].digits, (std::array<int, 6>{5, 5, 5, 5, 5, 5}));
    }
}

// Stored values pass the same checks as input by hand: "07" becomes "7", 43 is above 42 and leaves
// the box empty, and numbers out of range go to the nearest limit, 100 to 14 rows and 0 to 1. The
// names of the boxes do not run on by six for each row: Edit96 is the first box of row index 12,
// not Edit73.
TEST(Settings, StoredValuesGoThroughTheControls) {
    Store store;
    auto s = store.read({{"Edit1", QStringLiteral("07")},
                         {"Edit2", QStringLiteral("43")},
                         {"Edit96", QStringLiteral("12")},
                         {"UpDown8", 100},
                         {"UpDown7", 0},
                         {"UpDown1", -5},
                         {"RadioGroup2", 9},
                         {"Browser", 1},
                         {"ProxyHostEdit", QStringLiteral("proxy")},
                         {"ProxyPortEdit", QStringLiteral("3128")}});
    EXPECT_EQ(s->tips().rows[0].boxes[0], "7") << "the change check applies";
    EXPECT_EQ(s->tips().rows[0].boxes[1], "");
    EXPECT_EQ(s->tips().rows[12].boxes[0], "12");
    EXPECT_EQ(s->params().UpDown[spin::kRowCount], 14) << "a spinner keeps its range";
    EXPECT_EQ(s->params().UpDown[spin::kRunsInThousands], 1);
    EXPECT_EQ(s->calculation().LaufMax, 1000);
    EXPECT_EQ(s->params().UpDown[spin::kMinSum], 21);
    EXPECT_EQ(s->params().RadioGroup2, 4);
    EXPECT_TRUE(s->params().CheckBox[box::kLinkPage]);
    EXPECT_EQ(s->online().ProxyPortEdit(), "3128") << "the port stays while a proxy host is set";

    // The counterpart without a proxy host: the stored port is not kept. The text "ja" does not
    // switch the check box on.
    s = store.read({{"Browser", QStringLiteral("ja")}, {"ProxyPortEdit", QStringLiteral("3128")}});
    EXPECT_FALSE(s->params().CheckBox[box::kLinkPage]);
    EXPECT_EQ(s->online().ProxyPortEdit(), "80");
}

// A line that cannot be parsed counts as missing, not as a value of the wrong type, so it does not
// end its group. The broken UpDown8 leaves 14 rows and Edit1 after it is still read; Edit2 lacks
// its closing quote and stays empty.
TEST(Settings, ADamagedFileIsReadAsFarAsItGoesAndRewrittenWholeAtShutdown) {
    Store store;
    QByteArray damaged = kFileStart +
                         "\"Chekcbox1\"=dword:00000001\r\n"
                         "\"UpDown8\"=dword:0000\xff\xfe\r\n"
                         "\"Edit1\"=\"17\"\r\n"
                         "\"Edit2\"=\"2";
    kotest::writeFile(store.file(), damaged);
    auto s = store.start();
    EXPECT_TRUE(s->params().CheckBox[box::kPreferFrequentPairs]);
    EXPECT_EQ(s->params().UpDown[spin::kRowCount], 14);
    EXPECT_EQ(s->tips().rows[0].boxes[0], "17");
    EXPECT_EQ(s->tips().rows[0].boxes[1], "");
    EXPECT_EQ(kotest::readFile(store.file()), damaged) << "reading leaves the file alone";

    // The shutdown replaces the damaged lines with a full set of values, the user's own 17 among
    // them.
    ASSERT_TRUE(writeSettings(*s, true, 700, 900));
    SettingsValues whole = loadSettingsFile(store.file());
    for (const SettingName& name : settingNames())
        EXPECT_TRUE(whole.contains(name.name)) << name.name.toStdString();
    EXPECT_EQ(whole["Edit1"], "17");
}

// A start-up that ended before the settings were read to their end must not put the designed defaults over
// the user's store when the window closes.
TEST(Settings, AShutdownBeforeTheSettingsWereReadWritesNothing) {
    Store store;
    kotest::writeFile(store.file(), kFileStart + "\"Edit1\"=\"17\"\r\n");
    // The state is started but its settings are not read, so the write has to refuse and leave the
    // file as it is, byte for byte.
    auto s = store.fresh();
    EXPECT_FALSE(writeSettings(*s, true, 700, 900));
    EXPECT_EQ(kotest::readFile(store.file()), kFileStart + "\"Edit1\"=\"17\"\r\n");
    // Reading the settings is what allows the write; from here on the state holds the user's 17
    // and not the empty default.
    startupSettings(*s);
    EXPECT_TRUE(writeSettings(*s, true, 700, 900));
    EXPECT_EQ(findSetting(loadSettingsFile(store.file()), "Edit1"), QVariant(QStringLiteral("17")));
}

// A folder under the file's name can be opened neither for reading nor for writing. The start must
// still go through with the defaults, and the shutdown reports the failure by its return value.
TEST(Settings, AStoreThatCannotBeOpenedLeavesTheDefaults) {
    Store store;
    QDir(store.dir.path()).mkdir(QStringLiteral("OrakelCH.reg"));  // a folder where the file should be
    auto s = store.start();
    EXPECT_EQ(s->slip().TippTop(), 53);
    EXPECT_EQ(s->params().UpDown[spin::kRowCount], 14);
    EXPECT_FALSE(writeSettings(*s, true, 700, 900));
}
