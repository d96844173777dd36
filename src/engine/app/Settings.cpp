// Reading the settings at start-up and writing them at shutdown.
#include "app/Settings.h"

#include <algorithm>

#include "app/MainState.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "formats/LanguageFiles.h"
#include "printing/LotNumbers.h"

namespace ko {

namespace {

QString numbered(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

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

// A stored value of another type than the one read: ends the reading of its group.
struct WrongType {};

class Reader {
public:
    explicit Reader(const SettingsValues& values) : values_(values) {}

    std::optional<int> dword(const QString& name) const {
        auto value = findSetting(values_, name);
        if (!value) return std::nullopt;
        if (value->typeId() != QMetaType::Int) throw WrongType{};
        return value->toInt();
    }
    std::optional<bool> flag(const QString& name) const {
        auto value = dword(name);
        return value ? std::optional<bool>(*value != 0) : std::nullopt;
    }
    std::optional<QString> text(const QString& name) const {
        auto value = findSetting(values_, name);
        if (!value) return std::nullopt;
        if (value->typeId() != QMetaType::QString) throw WrongType{};
        return value->toString();
    }
    std::optional<double> date(const QString& name) const {
        auto value = findSetting(values_, name);
        if (!value) return std::nullopt;
        if (value->typeId() != QMetaType::QByteArray) throw WrongType{};
        auto days = dateFromBytes(value->toByteArray());
        if (!days) throw WrongType{};
        return days;
    }

private:
    const SettingsValues& values_;
};

// One guarded step: the first value of the wrong type ends it quietly, the rest keep their defaults.
template <typename Read>
void guarded(Read&& read) {
    try {
        read();
    } catch (const WrongType&) {
    }
}

void readNeuerSchein(MainState& s, const Reader& r) {
    try {
        if (auto value = r.dword(QStringLiteral("NeuerSchein"))) s.neuerSchein = *value;
    } catch (const WrongType&) {
        // A text that reads as a true flag ("1", "True") still counts.
        guarded([&] {
            QString text = r.text(QStringLiteral("NeuerSchein")).value_or(QString());
            auto number = toInt(text);
            if ((number && *number != 0) ||
                text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                s.neuerSchein = 1;
        });
    }
}

void windowSizeRead(MainState& s, const WindowCallbacks& window) {
    if (window.resizeWindow) window.resizeWindow(s.windowHeight, s.windowWidth);
}

void readGroupA(MainState& s, const Reader& r, const WindowCallbacks& window) {
    // The print offsets get their defaults only inside the group, so a group that ends early leaves them 0.
    s.TippTop = 0;
    s.TippLeft = 0;
    guarded([&] {
        for (int n : checkBoxNumbers()) {
            if (auto on = r.flag(numbered("Chekcbox", n))) s.params.CheckBox[n] = *on;
            // No drawing would pass a day filter with both days off.
            if (n == 17 && !s.params.CheckBox[16] && !s.params.CheckBox[17])
                s.params.CheckBox[16] = s.params.CheckBox[17] = true;
        }
        if (auto value = r.dword(QStringLiteral("Papierformat"))) s.Pageformat = *value;
        s.Land = r.dword(QStringLiteral("Land")).value_or(1);
        if (auto value = r.dword(QStringLiteral("height"))) {
            s.windowHeight = *value;
            windowSizeRead(s, window);
        }
        if (auto value = r.dword(QStringLiteral("width"))) {
            s.windowWidth = *value;
            windowSizeRead(s, window);
        }
        {
            auto left = r.dword(QStringLiteral("left"));
            auto top = r.dword(QStringLiteral("top"));
            if (left && top) {
                s.windowPosition = QPoint(*left, *top);
                if (window.moveWindow) window.moveWindow(*s.windowPosition);
            }
        }
        s.TippTop = 53;
        s.TippLeft = 32;
        if (auto value = r.dword(QStringLiteral("TippTop"))) s.TippTop = *value;
        if (auto value = r.dword(QStringLiteral("TippLeft"))) s.TippLeft = *value;
    });
}

// A radio group keeps its item index between -1 (none) and its last item, as the control does.
void readRadioGroups(MainState& s, const Reader& r) {
    guarded([&] {
        if (auto value = r.dword(QStringLiteral("RadioGroup1")))
            s.params.RadioGroup1 = std::clamp(*value, -1, 2);
    });
    guarded([&] {
        if (auto value = r.dword(QStringLiteral("RadioGroup2")))
            s.params.RadioGroup2 = std::clamp(*value, -1, 4);
    });
}

void readGroupB(MainState& s, const Reader& r) {
    guarded([&] {
        s.Sprache = r.dword(QStringLiteral("Sprache")).value_or(0);
        for (int n : upDownNumbers())
            if (auto value = r.dword(numbered("UpDown", n)))
                s.params.UpDown[n] = std::clamp(*value, Parameters::UpDownMin[n], Parameters::UpDownMax[n]);
        for (int n : editNumbers()) {
            if (auto text = r.text(numbered("Edit", n))) {
                auto [row, box] = rowBoxOf(n);
                s.setBoxText(row, box, *text);
            }
        }
        for (int n = 1; n <= 14; ++n)
            if (auto text = r.text(numbered("Combobox", n))) s.setLuckyText(n - 1, *text);
    });
}

// Characters 1 to 6 go into the six boxes; a box whose character is missing or not a digit keeps 0.
void setJokerDigits(JokerLot& lot, const QString& text) {
    for (int p = 0; p < 6; ++p)
        lot.digits[p] = p < text.size() && text[p].isDigit() ? text[p].digitValue() : 0;
}

// Outside the groups each value stands alone: one of the wrong type keeps its default and start-up goes on.
void readJokerSettings(MainState& s, const Reader& r) {
    guarded([&] {
        if (auto text = r.text(QStringLiteral("ScheinBild"))) s.ScheinBild = *text;
    });
    for (int k = 1; k <= 3; ++k)
        guarded([&] {
            if (auto on = r.flag(numbered("Joker", k))) s.jokerLots[k - 1].enabled = *on;
        });
    for (int k = 3; k >= 1; --k)
        guarded([&] {
            if (auto text = r.text(numbered("Joker", k) + QStringLiteral("Zahl")))
                setJokerDigits(s.jokerLots[k - 1], *text);
        });
}

void applyLanguage(MainState& s, const WindowCallbacks& window) {
    if (window.applyLanguage) {
        window.applyLanguage(s.Sprache);
        return;
    }
    QString code = languageCode(s.Sprache);
    try {
        if (!code.isEmpty()) s.loadMessages(code);
    } catch (const Error&) {
        // An unreadable language file leaves the texts as they are; the program starts.
    }
}

void readLosnummer(MainState& s, const Reader& r) {
    guarded([&] { s.LosNr = r.text(QStringLiteral("Losnummer")).value_or(QString()); });
    s.updateLosnummerCaption();
}

void readGroupC(MainState& s, const Reader& r) {
    guarded([&] {
        if (auto text = r.text(QStringLiteral("ZWEIPREIS"))) s.ZWEIPREIS = *text;
        if (auto text = r.text(QStringLiteral("EINPREIS"))) s.EINPREIS = *text;
    });
}

void readBrowser(MainState& s, const Reader& r) {
    const QString name = QStringLiteral("Browser");
    try {
        if (auto on = r.flag(name)) s.params.CheckBox[21] = *on;
    } catch (const WrongType&) {
        guarded([&] {
            if (!r.text(name).value_or(QString()).isEmpty()) s.params.CheckBox[21] = false;
        });
    }
}

void readGroupD(MainState& s, const Reader& r) {
    // A value of the wrong type ends the group, and the box keeps the maker's address as when it is absent.
    s.URLEdit = QString::fromLatin1(kMakerWebAddress);
    guarded([&] {
        if (auto text = r.text(QStringLiteral("URLEdit"))) s.URLEdit = *text;
        if (auto text = r.text(QStringLiteral("ProxyHostEdit"))) s.ProxyHostEdit = *text;
        if (auto text = r.text(QStringLiteral("ProxyPortEdit"))) s.ProxyPortEdit = *text;
    });
    guarded([&] { s.Server = r.text(QStringLiteral("Server")).value_or(QString()); });
    guarded([&] {
        if (auto text = r.text(QStringLiteral("ScriptServer"))) s.ScriptServer = *text;
    });
}

// A start date that cannot be read, or one the picker refuses, becomes the earliest it allows.
void readStartDate(MainState& s, const Reader& r) {
    try {
        auto days = r.date(QStringLiteral("DateTimePicker2"));
        if (days && !s.setDateTimePicker2(*days)) throw WrongType{};
    } catch (const WrongType&) {
        s.DateTimePicker2 = MainState::kEarliestStartDate;
    }
}

// Start-up steps 6 to 8.
void finishStartupSettings(MainState& s) {
    if (s.DateTimePicker2 > s.today() - 7) s.DateTimePicker2 = MainState::kEarliestStartDate;
    s.LaufMax = s.params.UpDown[7] * 1000;
    if (s.ProxyHostEdit.isEmpty()) s.ProxyPortEdit = QStringLiteral("80");
}

void addFamilies(SettingsValues& v, const MainState& s) {
    for (int n : checkBoxNumbers()) v[numbered("Chekcbox", n)] = int(s.params.CheckBox[n]);
    for (int n : upDownNumbers()) v[numbered("UpDown", n)] = s.params.UpDown[n];
    for (int n : editNumbers()) {
        auto [row, box] = rowBoxOf(n);
        v[numbered("Edit", n)] = s.rows[row].boxes[box];
    }
    for (int n = 1; n <= 14; ++n) v[numbered("Combobox", n)] = s.rows[n - 1].lucky;
}

void addSingleValues(SettingsValues& v, const MainState& s) {
    v[QStringLiteral("NeuerSchein")] = s.neuerSchein;
    v[QStringLiteral("Papierformat")] = s.Pageformat;
    v[QStringLiteral("Land")] = s.Land;
    v[QStringLiteral("TippTop")] = s.TippTop;
    v[QStringLiteral("TippLeft")] = s.TippLeft;
    v[QStringLiteral("RadioGroup1")] = s.params.RadioGroup1;
    v[QStringLiteral("RadioGroup2")] = s.params.RadioGroup2;
    v[QStringLiteral("Sprache")] = s.Sprache;
    v[QStringLiteral("ScheinBild")] = s.ScheinBild;
    for (int k = 1; k <= 3; ++k) {
        v[numbered("Joker", k)] = int(s.jokerLots[k - 1].enabled);
        v[numbered("Joker", k) + QStringLiteral("Zahl")] = lotText(s.jokerLots[k - 1].digits);
    }
    v[QStringLiteral("Losnummer")] = s.LosNr;
    v[QStringLiteral("ZWEIPREIS")] = s.ZWEIPREIS;
    v[QStringLiteral("EINPREIS")] = s.EINPREIS;
    v[QStringLiteral("Browser")] = int(s.params.CheckBox[21]);
    v[QStringLiteral("URLEdit")] = s.URLEdit;
    v[QStringLiteral("ProxyHostEdit")] = s.ProxyHostEdit;
    v[QStringLiteral("ProxyPortEdit")] = s.ProxyPortEdit;
    v[QStringLiteral("DateTimePicker2")] = dateBytes(s.DateTimePicker2);
    v[QStringLiteral("Server")] = s.Server;
    v[QStringLiteral("ScriptServer")] = s.ScriptServer;
}

std::vector<SettingName> makeSettingNames() {
    std::vector<SettingName> names;
    const auto add = [&](const QString& name, SettingType type) { names.push_back({name, type}); };
    for (int n : checkBoxNumbers()) add(numbered("Chekcbox", n), SettingType::Dword);
    for (int n : upDownNumbers()) add(numbered("UpDown", n), SettingType::Dword);
    for (int n : editNumbers()) add(numbered("Edit", n), SettingType::String);
    for (int n = 1; n <= 14; ++n) add(numbered("Combobox", n), SettingType::String);
    for (const char* name : {"NeuerSchein", "Papierformat", "Land", "height", "width", "left", "top",
                             "TippTop", "TippLeft", "RadioGroup1", "RadioGroup2", "Sprache"})
        add(QLatin1String(name), SettingType::Dword);
    add(QStringLiteral("ScheinBild"), SettingType::String);
    for (const char* name : {"Joker1", "Joker2", "Joker3"}) add(QLatin1String(name), SettingType::Dword);
    for (const char* name : {"Joker1Zahl", "Joker2Zahl", "Joker3Zahl", "Losnummer", "ZWEIPREIS", "EINPREIS"})
        add(QLatin1String(name), SettingType::String);
    add(QStringLiteral("Browser"), SettingType::Dword);
    for (const char* name : {"URLEdit", "ProxyHostEdit", "ProxyPortEdit"})
        add(QLatin1String(name), SettingType::String);
    add(QStringLiteral("DateTimePicker2"), SettingType::Date);
    add(QStringLiteral("Server"), SettingType::String);
    add(QStringLiteral("ScriptServer"), SettingType::String);
    return names;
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
    return state.settingsFile.isEmpty() ? defaultSettingsFile() : state.settingsFile;
}

void startupSettings(MainState& state, const WindowCallbacks& window) {
    readSettings(state, loadSettingsFile(settingsFileOf(state)), window);
}

void readSettings(MainState& s, const SettingsValues& values, const WindowCallbacks& window) {
    Reader r(values);
    s.sortieren = false;  // the complete check waits until the rows and the controls are filled
    readNeuerSchein(s, r);
    readGroupA(s, r, window);
    readRadioGroups(s, r);
    readGroupB(s, r);
    readJokerSettings(s, r);
    applyLanguage(s, window);
    readLosnummer(s, r);
    readGroupC(s, r);
    readBrowser(s, r);
    s.sortieren = true;
    readGroupD(s, r);
    readStartDate(s, r);
    finishStartupSettings(s);
    s.settingsRead = true;
}

SettingsValues settingsToWrite(const MainState& state, bool windowNormal, int height, int width,
                               QPoint position) {
    SettingsValues values;
    addFamilies(values, state);
    addSingleValues(values, state);
    if (windowNormal) {
        values[QStringLiteral("height")] = height;
        values[QStringLiteral("width")] = width;
        values[QStringLiteral("left")] = position.x();
        values[QStringLiteral("top")] = position.y();
    }
    return values;
}

bool writeSettings(const MainState& state, bool windowNormal, int height, int width, QPoint position) {
    if (!state.settingsRead) return false;
    try {
        return saveSettingsFile(settingsFileOf(state),
                                settingsToWrite(state, windowNormal, height, width, position));
    } catch (...) {
        return false;
    }
}

}  // namespace ko
