// Reading the settings at start-up and writing them at shutdown, both driven by one table of the values.
#include "app/Settings.h"

#include <algorithm>

#include "app/MainState.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "formats/LanguageFiles.h"
#include "printing/LotNumbers.h"

namespace ko {

namespace {

// The steps of start-up reading, in their order. The values of A, B, C and D are read under one guard per
// group; every other value stands alone.
enum class Group {
    NeuerSchein,
    A,
    RadioGroups,
    B,
    SlipSettings,
    Losnummer,
    C,
    Browser,
    D,
    StartDate,
    Servers
};

bool guardedAsOne(Group group) {
    return group == Group::A || group == Group::B || group == Group::C || group == Group::D;
}

// What reading hands a value's field.
struct ReadContext {
    MainState& s;
    const WindowCallbacks& window;
    std::optional<int> left;  // the stored left, until top is read
};

// Where a value lives in the state. `read` gets the stored value already checked for its type (an int, a
// QString or the day count as a double) and the member's number for a family; `write` gives what shutdown
// stores, and is null for the window size, which shutdown takes from the window.
struct Field {
    void (*read)(ReadContext& c, int n, const QVariant& value);
    QVariant (*write)(const MainState& s, int n);
};

// A family: one value per number, the key holding "%1" for the number.
using Numbers = std::vector<int> (*)();

struct Setting {
    const char* key;
    SettingType type;
    Group group;
    Field field;
    Numbers numbers = nullptr;  // null: a single value
    bool controls = false;      // a family of the main window's controls: listed before the single values
    QVariant whenAbsent = {};   // set when the store lacks the value; invalid: the default stays
    // Before the value is read; after it was read or found absent (not after a wrong type ended the step).
    void (*before)(MainState& s) = nullptr;
    void (*after)(MainState& s, int n) = nullptr;
    // A stored value of another type: what it still means (the step ends either way).
    void (*wrongType)(MainState& s, const QVariant& stored) = nullptr;
};

std::vector<int> checkBoxNumbers() {  // CheckBox21 is stored as "Browser"
    std::vector<int> numbers;
    for (int n = 1; n <= 35; ++n)
        if (n != 21) numbers.push_back(n);
    return numbers;
}

std::vector<int> upDownNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= 21; ++n)
        if (n != 19) numbers.push_back(n);
    return numbers;
}

std::vector<int> editNumbers() {  // the 84 row boxes in ascending order
    std::vector<int> numbers;
    for (const RowControls& row : kRowControls)
        numbers.insert(numbers.end(), row.boxNumbers.begin(), row.boxNumbers.end());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> oneToThree() { return {1, 2, 3}; }
std::vector<int> rowNumbers() {
    std::vector<int> numbers;
    for (int n = 1; n <= 14; ++n) numbers.push_back(n);
    return numbers;
}

// The part that holds a value the user sets.
SlipSettings& partOf(MainState& s, const SlipSettings*) { return s.slip(); }
const SlipSettings& partOf(const MainState& s, const SlipSettings*) { return s.slip(); }
OnlineSettings& partOf(MainState& s, const OnlineSettings*) { return s.online(); }
const OnlineSettings& partOf(const MainState& s, const OnlineSettings*) { return s.online(); }
WindowSettings& partOf(MainState& s, const WindowSettings*) { return s.mainWindow(); }
const WindowSettings& partOf(const MainState& s, const WindowSettings*) { return s.mainWindow(); }

template <class Getter>
struct GetterOf;
template <class Part, class Value>
struct GetterOf<Value (Part::*)() const> {
    using PartType = Part;
    using ValueType = std::decay_t<Value>;
};

// The fields of a plain value (an int, a text) of a part the user sets, through the part's getter and setter.
template <auto get, auto set>
Field valueField() {
    using Part = typename GetterOf<decltype(get)>::PartType;
    using Value = typename GetterOf<decltype(get)>::ValueType;
    return {[](ReadContext& c, int, const QVariant& v) {
                (partOf(c.s, static_cast<const Part*>(nullptr)).*set)(qvariant_cast<Value>(v));
            },
            [](const MainState& s, int) {
                return QVariant((partOf(s, static_cast<const Part*>(nullptr)).*get)());
            }};
}

// No drawing would pass a day filter with both days off.
void mendDayFilter(MainState& s, int n) {
    if (n == 17 && !s.params().CheckBox[box::kSaturdayDrawings] &&
        !s.params().CheckBox[box::kWednesdayDrawings]) {
        s.setCheckBox(box::kSaturdayDrawings, true);
        s.setCheckBox(box::kWednesdayDrawings, true);
    }
}

// A text that reads as a true flag ("1", "True") still counts.
void neuerScheinFromText(MainState& s, const QVariant& stored) {
    if (stored.typeId() != QMetaType::QString) return;
    QString text = stored.toString();
    auto number = toInt(text);
    if ((number && *number != 0) || text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        s.slip().setNeuerSchein(1);
}

void browserFromText(MainState& s, const QVariant& stored) {
    if (stored.typeId() == QMetaType::QString && !stored.toString().isEmpty())
        s.setCheckBox(box::kLinkPage, false);
}

// A start date that cannot be read, or one the picker refuses, becomes the earliest it allows.
void earliestStartDate(MainState& s, const QVariant&) { s.setDateTimePicker2(MainState::kEarliestStartDate); }

// Characters 1 to 6 go into the six boxes; a box whose character is missing or not a digit keeps 0.
void setJokerDigits(MainState& s, int joker, const QString& text) {
    for (int p = 0; p < 6; ++p)
        s.slip().setJokerDigit(joker, p, p < text.size() && text[p].isDigit() ? text[p].digitValue() : 0);
}

void resized(ReadContext& c) {
    if (c.window.resizeWindow)
        c.window.resizeWindow(c.s.mainWindow().windowHeight(), c.s.mainWindow().windowWidth());
}

// Every value the program stores, in the order start-up reads them. The families list before the single
// values (settingNames).
const std::vector<Setting>& settingsTable() {
    using T = SettingType;
    static const std::vector<Setting> table{
        {.key = "NeuerSchein",
         .type = T::Dword,
         .group = Group::NeuerSchein,
         .field = valueField<&SlipSettings::neuerSchein, &SlipSettings::setNeuerSchein>(),
         .wrongType = neuerScheinFromText},
        {.key = "Chekcbox%1",
         .type = T::Dword,
         .group = Group::A,
         .field = {[](ReadContext& c, int n, const QVariant& v) { c.s.setCheckBox(n, v.toInt() != 0); },
                   [](const MainState& s, int n) { return QVariant(int(s.params().CheckBox[n])); }},
         .numbers = checkBoxNumbers,
         .controls = true,
         .after = mendDayFilter},
        {"Papierformat", T::Dword, Group::A,
         valueField<&SlipSettings::Pageformat, &SlipSettings::setPageformat>()},
        {.key = "Land",
         .type = T::Dword,
         .group = Group::A,
         .field = valueField<&SlipSettings::Land, &SlipSettings::setLand>(),
         .whenAbsent = 1},
        {"height",
         T::Dword,
         Group::A,
         {[](ReadContext& c, int, const QVariant& v) {
              c.s.mainWindow().setWindowHeight(v.toInt());
              resized(c);
          },
          nullptr}},
        {"width",
         T::Dword,
         Group::A,
         {[](ReadContext& c, int, const QVariant& v) {
              c.s.mainWindow().setWindowWidth(v.toInt());
              resized(c);
          },
          nullptr}},
        // The position counts only as a pair: the window moves when both were read.
        {"left",
         T::Dword,
         Group::A,
         {[](ReadContext& c, int, const QVariant& v) { c.left = v.toInt(); }, nullptr}},
        {"top",
         T::Dword,
         Group::A,
         {[](ReadContext& c, int, const QVariant& v) {
              if (!c.left) return;
              c.s.mainWindow().setWindowPosition(QPoint(*c.left, v.toInt()));
              if (c.window.moveWindow) c.window.moveWindow(*c.s.mainWindow().windowPosition());
          },
          nullptr}},
        {.key = "TippTop",
         .type = T::Dword,
         .group = Group::A,
         .field = valueField<&SlipSettings::TippTop, &SlipSettings::setTippTop>(),
         .before =
             [](MainState& s) {  // the print offsets get their defaults only here (see readSettings)
                 s.slip().setTippTop(53);
                 s.slip().setTippLeft(32);
             }},
        {"TippLeft", T::Dword, Group::A, valueField<&SlipSettings::TippLeft, &SlipSettings::setTippLeft>()},
        // A radio group keeps its item index between -1 (none) and its last item, as the control does.
        {"RadioGroup1",
         T::Dword,
         Group::RadioGroups,
         {[](ReadContext& c, int, const QVariant& v) { c.s.setRadioGroup1(std::clamp(v.toInt(), -1, 2)); },
          [](const MainState& s, int) { return QVariant(s.params().RadioGroup1); }}},
        {"RadioGroup2",
         T::Dword,
         Group::RadioGroups,
         {[](ReadContext& c, int, const QVariant& v) { c.s.setRadioGroup2(std::clamp(v.toInt(), -1, 4)); },
          [](const MainState& s, int) { return QVariant(s.params().RadioGroup2); }}},
        {.key = "Sprache",
         .type = T::Dword,
         .group = Group::B,
         .field = valueField<&WindowSettings::Sprache, &WindowSettings::setSprache>(),
         .whenAbsent = 0},
        {"UpDown%1",
         T::Dword,
         Group::B,
         {[](ReadContext& c, int n, const QVariant& v) {
              c.s.setUpDown(n, std::clamp(v.toInt(), Parameters::UpDownMin[n], Parameters::UpDownMax[n]));
          },
          [](const MainState& s, int n) { return QVariant(s.params().UpDown[n]); }},
         upDownNumbers,
         true},
        {"Edit%1",
         T::String,
         Group::B,
         {[](ReadContext& c, int n, const QVariant& v) {
              auto [row, box] = rowBoxOf(n);
              c.s.setBoxText(row, box, v.toString());
          },
          [](const MainState& s, int n) {
              auto [row, box] = rowBoxOf(n);
              return QVariant(s.tips().rows[row].boxes[box]);
          }},
         editNumbers,
         true},
        {"Combobox%1",
         T::String,
         Group::B,
         {[](ReadContext& c, int n, const QVariant& v) { c.s.setLuckyText(n - 1, v.toString()); },
          [](const MainState& s, int n) { return QVariant(s.tips().rows[n - 1].lucky); }},
         rowNumbers,
         true},
        {"ScheinBild", T::String, Group::SlipSettings,
         valueField<&SlipSettings::ScheinBild, &SlipSettings::setScheinBild>()},
        {"Joker%1",
         T::Dword,
         Group::SlipSettings,
         {[](ReadContext& c, int n, const QVariant& v) { c.s.slip().setJokerEnabled(n - 1, v.toInt() != 0); },
          [](const MainState& s, int n) { return QVariant(int(s.slip().jokerLots()[n - 1].enabled)); }},
         oneToThree},
        {"Joker%1Zahl",
         T::String,
         Group::SlipSettings,
         {[](ReadContext& c, int n, const QVariant& v) { setJokerDigits(c.s, n - 1, v.toString()); },
          [](const MainState& s, int n) { return QVariant(lotText(s.slip().jokerLots()[n - 1].digits)); }},
         oneToThree},
        {.key = "Losnummer",
         .type = T::String,
         .group = Group::Losnummer,
         .field = {[](ReadContext& c, int, const QVariant& v) { c.s.setLosNr(v.toString()); },
                   [](const MainState& s, int) { return QVariant(s.tips().LosNr); }},
         .whenAbsent = QString()},
        {"ZWEIPREIS", T::String, Group::C,
         valueField<&SlipSettings::ZWEIPREIS, &SlipSettings::setZWEIPREIS>()},
        {"EINPREIS", T::String, Group::C, valueField<&SlipSettings::EINPREIS, &SlipSettings::setEINPREIS>()},
        {.key = "Browser",
         .type = T::Dword,
         .group = Group::Browser,
         .field = {
             [](ReadContext& c, int, const QVariant& v) { c.s.setCheckBox(box::kLinkPage, v.toInt() != 0); },
             [](const MainState& s, int) { return QVariant(int(s.params().CheckBox[box::kLinkPage])); }},
         .wrongType = browserFromText},
        {"URLEdit", T::String, Group::D, valueField<&OnlineSettings::URLEdit, &OnlineSettings::setURLEdit>()},
        {"ProxyHostEdit", T::String, Group::D,
         valueField<&OnlineSettings::ProxyHostEdit, &OnlineSettings::setProxyHostEdit>()},
        {"ProxyPortEdit", T::String, Group::D,
         valueField<&OnlineSettings::ProxyPortEdit, &OnlineSettings::setProxyPortEdit>()},
        {.key = "DateTimePicker2",
         .type = T::Date,
         .group = Group::StartDate,
         .field = {[](ReadContext& c, int, const QVariant& v) {
                       if (!c.s.setDateTimePicker2(v.toDouble())) earliestStartDate(c.s, v);
                   },
                   [](const MainState& s, int) { return QVariant(dateBytes(s.dates().DateTimePicker2)); }},
         .wrongType = earliestStartDate},
        {.key = "Server",
         .type = T::String,
         .group = Group::Servers,
         .field = valueField<&OnlineSettings::Server, &OnlineSettings::setServer>(),
         .whenAbsent = QString()},
        {"ScriptServer", T::String, Group::Servers,
         valueField<&OnlineSettings::ScriptServer, &OnlineSettings::setScriptServer>()},
    };
    return table;
}

QString keyOf(const Setting& setting, int n) {
    QString key = QString::fromLatin1(setting.key);
    return setting.numbers ? key.arg(n) : key;
}

std::vector<int> numbersOf(const Setting& setting) {
    return setting.numbers ? setting.numbers() : std::vector{0};
}

// A stored value of another type than the one read: ends the reading of its step.
struct WrongType {
    QVariant stored;
};

// The stored value under this name as its type reads it (a date as its day count); nullopt when absent.
std::optional<QVariant> readValue(const SettingsValues& values, const QString& name, SettingType type) {
    auto value = findSetting(values, name);
    if (!value) return std::nullopt;
    switch (type) {
        case SettingType::Dword:
            if (value->typeId() != QMetaType::Int) throw WrongType{*value};
            return value->toInt();
        case SettingType::String:
            if (value->typeId() != QMetaType::QString) throw WrongType{*value};
            return value->toString();
        case SettingType::Date:
            if (value->typeId() != QMetaType::QByteArray) throw WrongType{*value};
            if (auto days = dateFromBytes(value->toByteArray())) return *days;
            throw WrongType{*value};
    }
    return std::nullopt;
}

void readOne(ReadContext& c, const SettingsValues& values, const Setting& setting, int n) {
    if (setting.before) setting.before(c.s);
    if (auto value = readValue(values, keyOf(setting, n), setting.type))
        setting.field.read(c, n, *value);
    else if (setting.whenAbsent.isValid())
        setting.field.read(c, n, setting.whenAbsent);
    if (setting.after) setting.after(c.s, n);
}

// One step of start-up reading. In a guarded group the first value of the wrong type ends the group quietly
// and the values after it keep their defaults; a value alone ends only itself.
void readGroup(ReadContext& c, const SettingsValues& values, Group group) {
    const bool asOne = guardedAsOne(group);
    try {
        for (const Setting& setting : settingsTable()) {
            if (setting.group != group) continue;
            for (int n : numbersOf(setting)) {
                try {
                    readOne(c, values, setting, n);
                } catch (const WrongType& wrong) {
                    if (setting.wrongType) setting.wrongType(c.s, wrong.stored);
                    if (asOne) throw;
                }
            }
        }
    } catch (const WrongType&) {
    }
}

void applyLanguage(MainState& s, const WindowCallbacks& window) {
    if (window.applyLanguage) {
        window.applyLanguage(s.mainWindow().Sprache());
        return;
    }
    QString code = languageCode(s.mainWindow().Sprache());
    try {
        if (!code.isEmpty()) s.loadMessages(code);
    } catch (const Error&) {
        // An unreadable language file leaves the texts as they are; the program starts.
    }
}

std::vector<SettingName> makeSettingNames() {
    std::vector<SettingName> families, singles;
    for (const Setting& setting : settingsTable())
        for (int n : numbersOf(setting))
            (setting.controls ? families : singles).push_back({keyOf(setting, n), setting.type});
    families.insert(families.end(), singles.begin(), singles.end());
    return families;
}

}  // namespace

const std::vector<SettingName>& settingNames() {
    static const std::vector<SettingName> names = makeSettingNames();
    return names;
}

QString languageCode(int sprache) {
    for (const Language& language : kLanguages)
        if (language.sprache == sprache) return QString::fromLatin1(language.code);
    return {};
}

QString settingsFileOf(const MainState& state) {
    return state.settingsFile().isEmpty() ? defaultSettingsFile() : state.settingsFile();
}

void startupSettings(MainState& state, const WindowCallbacks& window) {
    readSettings(state, loadSettingsFile(settingsFileOf(state)), window);
}

void readSettings(MainState& s, const SettingsValues& values, const WindowCallbacks& window) {
    ReadContext c{s, window, std::nullopt};
    const auto read = [&](Group group) { readGroup(c, values, group); };
    s.setSortieren(false);  // the complete check waits until the rows and the controls are filled
    read(Group::NeuerSchein);
    // The print offsets get their defaults only inside group A, so a group that ends early leaves them 0.
    s.slip().setTippTop(0);
    s.slip().setTippLeft(0);
    read(Group::A);
    read(Group::RadioGroups);
    read(Group::B);
    read(Group::SlipSettings);
    applyLanguage(s, window);
    read(Group::Losnummer);
    s.updateLosnummerCaption();
    read(Group::C);
    read(Group::Browser);
    s.setSortieren(true);
    // A value of the wrong type ends group D, and the box keeps the maker's address as when it is absent.
    s.online().setURLEdit(QString::fromLatin1(kMakerWebAddress));
    read(Group::D);
    read(Group::StartDate);
    read(Group::Servers);
    s.startupSettingsEnd();
}

SettingsValues settingsToWrite(const MainState& state, bool windowNormal, int height, int width,
                               QPoint position) {
    SettingsValues values;
    for (const Setting& setting : settingsTable()) {
        if (!setting.field.write) continue;
        for (int n : numbersOf(setting)) values[keyOf(setting, n)] = setting.field.write(state, n);
    }
    if (windowNormal) {
        values[QStringLiteral("height")] = height;
        values[QStringLiteral("width")] = width;
        values[QStringLiteral("left")] = position.x();
        values[QStringLiteral("top")] = position.y();
    }
    return values;
}

bool writeSettings(const MainState& state, bool windowNormal, int height, int width, QPoint position) {
    if (!state.settingsRead()) return false;
    try {
        return saveSettingsFile(settingsFileOf(state),
                                settingsToWrite(state, windowNormal, height, width, position));
    } catch (...) {
        return false;
    }
}

}  // namespace ko
