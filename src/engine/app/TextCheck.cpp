// The check of the language files.
#include "app/TextCheck.h"

#include <QFileInfo>
#include <set>

#include "app/TextExport.h"
#include "core/Errors.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

struct Problems {
    QStringList lines;
    void add(const QString& file, const QString& text) {
        lines << QFileInfo(file).fileName() + QStringLiteral(": ") + text;
    }
};

// A file's lines; a missing or unreadable file is a problem and gives none.
std::optional<QStringList> readChecked(const QString& path, Problems& problems) {
    if (!QFileInfo::exists(path)) {
        problems.add(path, QStringLiteral("missing"));
        return std::nullopt;
    }
    try {
        return readTextLines(path, kMaxTextFileSize);
    } catch (const FileError& error) {
        problems.add(path, error.message());
        return std::nullopt;
    }
}

// The languages written with letters of their own: beside A to Z they use only these. A file of one of them
// that holds other letters was decoded in the wrong encoding (UTF-8 without its byte-order mark reads as
// Windows-1252) or was written in another language's script.
struct Script {
    const char* code;
    const char* name;
    bool cyrillic;
    const char16_t* letters;
};
constexpr Script kScripts[] = {
    {"ru", "Russian", true, u""},
    {"cz", "Czech", false, u"ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťÚúŮůÝýŽž"},
    {"pl", "Polish", false, u"ĄąĆćĘęŁłŃńÓóŚśŹźŻż"},
    {"tr", "Turkish", false, u"ÇçĞğİıÖöŞşÜüÂâÎîÛû"},
};

bool inScript(const Script& script, QChar ch) {
    if (ch.unicode() < 0x80) return true;
    if (script.cyrillic && ch.unicode() >= 0x0400 && ch.unicode() <= 0x04FF) return true;
    return QStringView(script.letters).contains(ch);
}

// Names the first line of a file that holds letters foreign to its language.
void checkScript(const QString& path, const QString& code, const QStringList& lines, Problems& problems) {
    const Script* script = nullptr;
    for (const Script& s : kScripts)
        if (code == QLatin1String(s.code)) script = &s;
    if (!script) return;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString foreign;
        for (QChar ch : lines[i])
            if (ch.isLetter() && !inScript(*script, ch) && !foreign.contains(ch)) foreign += ch;
        if (foreign.isEmpty()) continue;
        problems.add(path, QStringLiteral("line %1 holds letters %2 does not use (%3): saved in another "
                                          "encoding, or without its byte-order mark?")
                               .arg(i + 1)
                               .arg(QLatin1String(script->name), foreign));
        return;
    }
}

// A file of one language: read as readChecked does, and its letters checked against the language.
std::optional<QStringList> readLanguageFile(const QString& path, const QString& code, Problems& problems) {
    std::optional<QStringList> lines = readChecked(path, problems);
    if (lines) checkScript(path, code, *lines, problems);
    return lines;
}

QString controlName(const QString& window, const QString& control) {
    return window.trimmed() + u' ' + control.trimmed();
}

// Loads the master as the windows would and names every entry that no control reaches.
void checkReach(const QString& master, const std::vector<MasterEntry>& entries,
                const std::vector<ControlTexts>& controls, Problems& problems) {
    std::vector<bool> reached(entries.size(), false);
    int start = 0;
    for (const ControlTexts& c : controls) {
        if (c.tag != 0) continue;
        if (std::optional<int> k = findEntry(entries, start, c.window, c.name)) {
            start = *k;
            reached[*k] = true;
        }
    }
    for (size_t k = 0; k < entries.size(); ++k)
        if (!reached[k])
            problems.add(master, QStringLiteral("entry %1 (%2) cannot be reached")
                                     .arg(k)
                                     .arg(controlName(entries[k].window, entries[k].control)));
}

// Names every control that "Export" writes and that no entry of the master names.
void checkCovered(const QString& master, const std::vector<MasterEntry>& entries,
                  const std::vector<ControlTexts>& controls, Problems& problems) {
    std::set<QString> named;
    for (const MasterEntry& e : entries) named.insert(controlName(e.window, e.control));
    for (const ControlTexts& c : controls)
        if (exportEntry(c) && !named.contains(controlName(c.window, c.name)))
            problems.add(master, QStringLiteral("no entry for %1").arg(controlName(c.window, c.name)));
}

void checkTranslation(const LanguageFiles& files, size_t entryCount, Problems& problems) {
    // German is the master itself; a translation of it is checked only when there is one.
    if (files.code == QLatin1String("de") && !QFileInfo::exists(files.translation())) return;
    std::optional<QStringList> lines = readLanguageFile(files.translation(), files.code, problems);
    if (lines && static_cast<size_t>(lines->size()) != 2 * entryCount)
        problems.add(files.translation(),
                     QStringLiteral("%1 lines, %2 expected (two per entry of the master)")
                         .arg(lines->size())
                         .arg(2 * entryCount));
}

// The access key of a caption: the character after the first single "&", upper-case; none without one.
std::optional<QString> accessKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return QString(caption[i + 1]).toUpper();
        ++i;
    }
    return std::nullopt;
}

// Names every two controls of one window that are reachable at once and share an access key, with the
// captions the language gives them: the key would only move the focus between them, and nothing would run.
void checkAccessKeys(const LanguageFiles& files, const std::vector<ControlTexts>& controls,
                     Problems& problems) {
    std::optional<LanguageTexts> texts;
    try {
        texts = LanguageTexts::load(files);
    } catch (const FileError&) {
        return;  // named by the other checks
    }
    if (!texts) return;
    struct Keyed {
        const ControlTexts* control;
        QString key;
    };
    std::vector<Keyed> keyed;
    for (const ControlTexts& c : controls) {
        // Loading visits every control of tag 0 in this order; the others keep their designed caption.
        std::optional<TextAssignment> found;
        if (c.tag == 0) found = texts->next(c.window, c.name);
        if (!takesCaption(c.kind) || c.kind == ControlKind::Form || !c.visible || c.scope.isEmpty()) continue;
        if (std::optional<QString> key = accessKey(found ? found->caption : c.caption))
            keyed.push_back({&c, *key});
    }
    QString file = texts->translationMode() ? files.translation() : files.master;
    for (size_t i = 0; i < keyed.size(); ++i) {
        for (size_t j = i + 1; j < keyed.size(); ++j) {
            const ControlTexts& a = *keyed[i].control;
            const ControlTexts& b = *keyed[j].control;
            if (keyed[i].key != keyed[j].key || a.window.trimmed() != b.window.trimmed() ||
                !(a.scope.startsWith(b.scope) || b.scope.startsWith(a.scope)))
                continue;
            problems.add(
                file, QStringLiteral("%1 and %2 share the access key %3")
                          .arg(controlName(a.window, a.name), controlName(b.window, b.name), keyed[i].key));
        }
    }
}

void checkRadioFiles(const LanguageFiles& files, Problems& problems) {
    for (int group = 1; group <= 3; ++group) {
        std::optional<QStringList> items = readLanguageFile(files.radio(group), files.code, problems);
        int expected = kRadioItemCounts[group - 1];
        if (items && items->size() != expected)
            problems.add(files.radio(group),
                         QStringLiteral("%1 items, %2 expected").arg(items->size()).arg(expected));
    }
}

void checkMessages(const LanguageFiles& files, Problems& problems) {
    std::optional<QStringList> lines = readLanguageFile(files.messages(), files.code, problems);
    if (!lines) return;
    if (lines->size() < kMessageCount)
        problems.add(files.messages(),
                     QStringLiteral("%1 lines, at least %2 expected").arg(lines->size()).arg(kMessageCount));
    for (int n = 0; n < kMessageCount; ++n)
        if (messageIsRead(n) && lines->value(n).trimmed().isEmpty() && n < lines->size())
            problems.add(files.messages(), QStringLiteral("message %1 is empty").arg(n));
}

}  // namespace

bool messageIsRead(int number) {
    static const std::set<int> unread = {27, 35, 37, 52, 53};
    return number >= 0 && number < kMessageCount && !unread.contains(number);
}

QStringList checkLanguageFiles(const QString& master, const QStringList& codes,
                               const std::vector<ControlTexts>& controls) {
    Problems problems;
    std::optional<QStringList> masterLines = readChecked(master, problems);
    if (!masterLines) return problems.lines;
    // A line lost or added shifts every entry after it: names become captions and captions names.
    if (masterLines->size() % kMasterEntryLines != 0)
        problems.add(master, QStringLiteral("%1 lines, not a multiple of %2 (%2 per entry)")
                                 .arg(masterLines->size())
                                 .arg(kMasterEntryLines));
    std::vector<MasterEntry> entries = masterEntries(*masterLines);
    checkReach(master, entries, controls, problems);
    checkCovered(master, entries, controls, problems);
    for (const QString& code : codes) {
        LanguageFiles files{master, code};
        checkTranslation(files, entries.size(), problems);
        checkAccessKeys(files, controls, problems);
        checkRadioFiles(files, problems);
        checkMessages(files, problems);
    }
    return problems.lines;
}

}  // namespace ko
