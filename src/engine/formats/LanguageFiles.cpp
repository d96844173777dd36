// The language files and the search through the master file.
#include "formats/LanguageFiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/IntConv.h"
#include "core/ProgramFolders.h"
#include "core/TextCodec.h"

namespace ko {

// The position in this array is not the index: Italienisch stands third but has `sprache` 9. Find
// a language by its `sprache` or `code` field, never by using the index as a subscript.
const std::array<Language, 10> kLanguages = {{
    {0, "de", "Deutsch1", "Deutsch"},
    {2, "fr", "Franzsisch1", "Französisch"},
    {9, "it", "Italienisch1", "Italienisch"},
    {1, "en", "Englisch1", "Englisch"},
    {3, "sp", "Spanisch1", "Spanisch"},
    {4, "tr", "Trkisch1", "Türkisch"},
    {5, "ru", "Russisch1", "Russisch"},
    {8, "pl", "Polnisch1", "Polnisch"},
    {7, "cz", "schechisch1", "Tschechisch"},
    {6, "nl", "Niederlndisch1", "Niederländisch"},
}};

bool takesCaption(ControlKind kind) { return kind != ControlKind::EditBox; }

bool takesCharset(ControlKind kind) { return kind != ControlKind::MenuItem; }

// The comparison is exact, so "en" gives 1 while "EN" gives no index.
std::optional<int> languageIndex(const QString& code) {
    for (const Language& language : kLanguages)
        if (code == QLatin1String(language.code)) return language.sprache;
    return std::nullopt;
}

// The name is resolved in the folder of `master`, wherever that was found. The code is appended
// after the group number is filled in, so group 2 with "en" gives "Radio2.txt.en".
QString LanguageFiles::radio(int group) const {
    return QFileInfo(master).dir().filePath(QStringLiteral("Radio%1.txt.").arg(group) + code);
}

QString LanguageFiles::messages() const {
    return QFileInfo(master).dir().filePath(QStringLiteral("meldungen.txt.") + code);
}

QString findMasterFile(const QString& home) {
    return findProgramFile(home, QStringLiteral("land/bezeichch.txt"));
}

std::vector<MasterEntry> masterEntries(const QStringList& lines) {
    std::vector<MasterEntry> entries;
    entries.reserve(lines.size() / kMasterEntryLines);
    // The condition asks for a whole entry before any of its lines is read. With 12 lines, entries
    // start at 0 and 5, and the two lines left over are dropped.
    for (qsizetype k = 0; k + kMasterEntryLines <= lines.size(); k += kMasterEntryLines)
        entries.push_back({lines[k], lines[k + 1], lines[k + 2], lines[k + 3], lines[k + 4]});
    return entries;
}

std::optional<int> findEntry(const std::vector<MasterEntry>& entries, int start, const QString& window,
                             const QString& control) {
    // The window counts `start` itself and is clipped to the list: from 20 it covers 20 to 30, but
    // with 25 entries it ends at 24.
    int end = std::min(start + kSearchWindow, static_cast<int>(entries.size()));
    for (int k = start; k < end; ++k)
        if (entries[k].window.trimmed() == window && entries[k].control.trimmed() == control) return k;
    return std::nullopt;
}

// `translated_` is kept apart from the lines because an empty translation file still counts as a
// translation, which decides whether the charset is handed out.
LanguageTexts::LanguageTexts(std::vector<MasterEntry> entries, std::optional<QStringList> translation)
    : entries_(std::move(entries)),
      translation_(translation.value_or(QStringList())),
      translated_(translation.has_value()) {}

std::optional<LanguageTexts> LanguageTexts::load(const LanguageFiles& files) {
    if (!QFileInfo::exists(files.master)) return std::nullopt;
    std::vector<MasterEntry> entries = masterEntries(readTextLines(files.master, kMaxTextFileSize));
    std::optional<QStringList> translation;
    if (QFileInfo::exists(files.translation()))
        translation = readTextLines(files.translation(), kMaxTextFileSize);
    return LanguageTexts(std::move(entries), std::move(translation));
}

// A match becomes the start of the next search and stays within it, so the same entry can be found
// again: after a match at 7 the next call looks at 7 to 17. A miss leaves `start_` where it was,
// so one unknown control does not shift the search for those after it.
std::optional<TextAssignment> LanguageTexts::next(const QString& window, const QString& control) {
    std::optional<int> k = findEntry(entries_, start_, window, control);
    if (!k) return std::nullopt;
    start_ = *k;
    return assignment(*k);
}

TextAssignment LanguageTexts::assignment(int k) const {
    const MasterEntry& entry = entries_[k];
    // A translation too short for this entry leaves it its master texts, rather than blanking the control.
    if (translated_ && 2 * k + 1 < translation_.size())
        return {translation_[2 * k], translation_[2 * k + 1], std::nullopt};
    if (translated_) return {entry.caption, entry.hint, std::nullopt};
    // The charset comes from the master only when no translation was loaded; a text that is no
    // number leaves it empty.
    return {entry.caption, entry.hint, toInt(entry.charset)};
}

std::optional<QStringList> readRadioItems(const LanguageFiles& files, int group) {
    QString path = files.radio(group);
    if (!QFileInfo::exists(path)) return std::nullopt;
    return readTextLines(path, kMaxTextFileSize);
}

}  // namespace ko
