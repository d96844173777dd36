// The reports of the historical analyses.
#include "evaluation/Reports.h"

#include <QDir>

#include "core/TextCodec.h"

namespace ko {

namespace {

// Turns finished report lines into files. The parameter report goes out as plain text and the
// number report as a rich-text document whose characters are escaped one by one. Both build an
// absolute path from the folder and a fixed file name, write the bytes in one call and return that
// path.
const QString kReportKind = QStringLiteral("Der Bericht");

QByteArray escapedCharacter(QChar ch) {
    switch (ch.unicode()) {
        case u'\\':
            return QByteArrayLiteral("\\\\");
        case u'{':
            return QByteArrayLiteral("\\{");
        case u'}':
            return QByteArrayLiteral("\\}");
        case u'\t':
            // The trailing space ends the control word, so following text is not read as part of
            // it.
            return QByteArrayLiteral("\\tab ");
        default:
            break;
    }
    if (ch.unicode() >= 0x20 && ch.unicode() < 0x80) return QByteArray(1, static_cast<char>(ch.unicode()));
    // ä (U+00E4) becomes \'e4. Control characters below 0x20 fail the second test and take the
    // numeric escape.
    if (auto byte = encodeWindows1252(QString(ch)); byte && ch.unicode() >= 0x80)
        return QByteArrayLiteral("\\'") + byte->toHex();
    // A UTF-16 unit as a signed number, followed by the one character readers without Unicode show.
    return QByteArrayLiteral("\\u") + QByteArray::number(static_cast<int16_t>(ch.unicode())) + '?';
}

QString reportPath(const QString& folder, const char* name) {
    return QDir(folder).absoluteFilePath(QString::fromLatin1(name));
}

}  // namespace

QByteArray richTextDocument(const QStringList& lines) {
    QByteArray rtf = QByteArrayLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
        "\\uc1\\pard\\f0\\fs20 ");
    for (const QString& line : lines) {
        for (QChar ch : line) rtf += escapedCharacter(ch);
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

QString writeParameterReport(const QString& folder, const QStringList& lines) {
    QString path = reportPath(folder, kParameterReportFile);
    writeFileBytes(path, textFileBytes(lines), kReportKind);
    return path;
}

QString writeNumberReport(const QString& folder, const QStringList& lines) {
    QString path = reportPath(folder, kNumberReportFile);
    writeFileBytes(path, richTextDocument(lines), kReportKind);
    return path;
}

}  // namespace ko
