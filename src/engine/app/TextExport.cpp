// The export of the interface texts.
#include "app/TextExport.h"

#include <QRegularExpression>
#include <QStringEncoder>

#include "core/Errors.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

// The character set menu items always write.
const QString kMenuCharset = QStringLiteral("1");

bool hasText(const ControlTexts& c) { return !c.caption.isEmpty() || !c.hint.isEmpty(); }

// The hint always fills the fourth line; callers choose only the caption line and the character
// set.
MasterEntry entryOf(const ControlTexts& c, const QString& captionLine, const QString& charset) {
    return {c.window, c.name, captionLine, c.hint, charset};
}

// The export table: whether the control is written at all.
bool written(const ControlTexts& c) {
    switch (c.kind) {
        case ControlKind::MenuItem:
            return c.visible;
        case ControlKind::Label:
            // Loading visits only controls of tag 0, so an entry for another label would never be
            // reached. A caption such as "30" needs no translation.
            return hasText(c) && c.tag == 0 && !isNumberText(c.caption);
        case ControlKind::Panel:
        case ControlKind::Button:
        case ControlKind::SpeedButton:
        case ControlKind::Form:
            return hasText(c);
        case ControlKind::CheckBox:
            return hasText(c) && !isNumberText(c.caption);
        case ControlKind::RadioButton:
        case ControlKind::TabPage:
        case ControlKind::RadioGroup:
            // These are written even with caption and hint both empty.
            return true;
        case ControlKind::EditBox:
            return !c.hint.isEmpty() && !isNumberText(c.hint);
    }
    return false;
}

// One entry is five lines whatever its texts hold: a line break inside a text becomes a blank.
QString oneLine(QString text) {
    // The pair goes first, so that "a\r\nb" gives "a b" with one blank; the single replacements
    // would make two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QStringList masterLines(const std::vector<MasterEntry>& entries) {
    QStringList lines;
    for (const MasterEntry& e : entries)
        lines << oneLine(e.window) << oneLine(e.control) << oneLine(e.caption) << oneLine(e.hint)
              << e.charset;
    return lines;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    writeFileBytes(path, bytes, QStringLiteral("Die Datei"));
}

}  // namespace

bool isNumberText(const QString& text) {
    // At least one digit is needed beside the comma: "5,", ",5" and "1e3" match, while "," and
    // "1.5" do not.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text.trimmed()).hasMatch();
}

std::optional<MasterEntry> exportEntry(const ControlTexts& c) {
    if (!written(c)) return std::nullopt;
    if (c.kind == ControlKind::MenuItem) return entryOf(c, c.caption, kMenuCharset);
    // An edit box keeps its text out of the files: its hint stands on the caption line.
    const QString& captionLine = c.kind == ControlKind::EditBox ? c.hint : c.caption;
    // For an edit box the hint therefore stands twice, on the caption line and on the hint line.
    return entryOf(c, captionLine, QString::number(c.charset));
}

QByteArray masterFileBytes(const std::vector<MasterEntry>& entries) {
    QString text = joinCrLf(masterLines(entries));
    // One character outside Windows-1252 switches the whole file to UTF-8. The mark is then
    // needed, since UTF-8 without it is read as Windows-1252.
    if (std::optional<QByteArray> single = encodeWindows1252(text)) return *single;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray templateFileBytes(const std::vector<MasterEntry>& entries) {
    QStringList lines;
    // Order and count must follow the master, as a translation is matched by position: 4 entries
    // give 20 master lines and 8 lines here. Empty texts keep their line.
    for (const MasterEntry& e : entries) lines << oneLine(e.caption) << oneLine(e.hint);
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(joinCrLf(lines));
}

void writeExport(const QString& path, const std::vector<MasterEntry>& entries) {
    // The master goes first; if writing it throws, the template is not touched.
    writeFile(path, masterFileBytes(entries));
    writeFile(path + QStringLiteral(".trans"), templateFileBytes(entries));
}

}  // namespace ko
