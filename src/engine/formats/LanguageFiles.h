// The language files in `land`: the ten languages, the master file with its translations, the radio-group
// items and the forward-only search by which a language reaches the controls.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace ko {

// The kinds of control that carry interface texts.
enum class ControlKind {
    MenuItem,
    Label,
    Panel,
    Button,  // bitmap buttons too
    SpeedButton,
    CheckBox,
    RadioButton,
    TabPage,
    RadioGroup,
    EditBox,
    Form,
};

// Edit boxes keep their text: only the hint reaches them.
bool takesCaption(ControlKind kind);
// Menu items have no font.
bool takesCharset(ControlKind kind);

// What the language files see of one control.
struct ControlTexts {
    QString window;  // the name of the window that owns the control
    QString name;
    ControlKind kind = ControlKind::Label;
    int tag = 0;
    bool visible = true;  // read for menu items only
    QString caption;
    QString hint;
    int charset = 1;  // the font's character set; 1 = the default set
    // Where the control can be reached, for the check of access keys; it is no part of the language files.
    // A control of the window itself: "/" followed by the name and a "/" of every page (of a tab or stacked
    // widget) that must be the current one, outermost first ("/" outside every page, "/TabSheet2/" on page
    // TabSheet2); a tab page's own caption belongs to the scope of its tab widget. An item of a menu: the
    // menu's name and "/" ("Sprache1/"); the items of the menu bar have the scope "/". Two controls of one
    // window are reachable at once when one scope begins with the other. Empty: the control takes no part.
    QString scope;
};

// The ten languages, in the order of the menu.
struct Language {
    int sprache;       // the index the setting `Sprache` keeps
    const char* code;  // the suffix of its files
    const char* menuItem;
    const char* caption;
};
extern const std::array<Language, 10> kLanguages;
// The index of a code ("en" → 1), empty for any other text.
std::optional<int> languageIndex(const QString& code);

// The items each radio group has: RadioGroup1, RadioGroup2, RadioGroup3.
inline constexpr std::array<int, 3> kRadioItemCounts = {3, 5, 2};

// The files of one language, beside the master file that was found.
struct LanguageFiles {
    QString master;  // "land/bezeichch.txt"
    QString code;
    QString translation() const { return master + QLatin1Char('.') + code; }
    QString radio(int group) const;  // group 1 to 3: "land/Radio1.txt." + code
    QString messages() const;        // "land/meldungen.txt." + code
};
// The master file as the program finds its own files (Home, beside the program, installed); empty when it
// is nowhere.
QString findMasterFile(const QString& home);

// One entry of the master file: five lines.
struct MasterEntry {
    QString window;
    QString control;
    QString caption;
    QString hint;
    QString charset;
};
inline constexpr int kMasterEntryLines = 5;
// The entries of a master file's lines; a last entry with fewer than five lines is no entry.
std::vector<MasterEntry> masterEntries(const QStringList& lines);

// The forward-only search: the first of the eleven entries from `start` on that names this control (names
// compared after trimming). Because it only moves forward, the master must list the controls in the order
// they are visited.
inline constexpr int kSearchWindow = 11;
std::optional<int> findEntry(const std::vector<MasterEntry>& entries, int start, const QString& window,
                             const QString& control);

// The texts a language gives one control.
struct TextAssignment {
    QString caption;
    QString hint;
    std::optional<int> charset;  // empty: the font keeps its character set
};

// A language as loading reads it: the master file and, when there is one, its translation.
class LanguageTexts {
public:
    // Empty when the master file does not exist; throws FileError when a file cannot be read.
    static std::optional<LanguageTexts> load(const LanguageFiles& files);

    bool translationMode() const { return translated_; }
    // The texts for the next control visited, or none when the search does not reach an entry for it.
    std::optional<TextAssignment> next(const QString& window, const QString& control);

private:
    LanguageTexts(std::vector<MasterEntry> entries, std::optional<QStringList> translation);
    TextAssignment assignment(int entry) const;

    std::vector<MasterEntry> entries_;
    QStringList translation_;
    bool translated_ = false;
    int start_ = 0;  // the last match
};

// The items of a radio group from its file; empty when the file does not exist, FileError when it cannot
// be read.
std::optional<QStringList> readRadioItems(const LanguageFiles& files, int group);

}  // namespace ko
