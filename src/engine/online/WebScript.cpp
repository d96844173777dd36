// Filling and saving the web script, and starting the automation program with it.
#include "online/WebScript.h"

#include <QCollator>
#include <QDir>
#include <QProcess>
#include <QStringEncoder>
#include <algorithm>

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/TextCodec.h"

namespace ko {

namespace {

// Turns a template into the day's script and starts the automation program with it.
// writeFilledScript reads the template's bytes, decodes them, lets fillScriptTemplate swap the
// placeholders for tip rows and boxes, and saves the text through encodedLike in the encoding the
// template came in. The path it returns is the one automationArguments takes, and
// closeScriptChoice has to run before that if empty numbers are to be passed as "0".
const QString kMessageDone =
    QStringLiteral("Bitte überprüfen Sie jetzt den Tipp und dann können Sie ihn abgeben!");

QString yesNo(bool on) { return on ? QStringLiteral("JA") : QStringLiteral("NEIN"); }

// The template's bytes read as the program reads text; written back in the same encoding, so what is not a
// placeholder stays byte for byte.
QByteArray encodedLike(const QByteArray& templateBytes, const QString& text) {
    // toUtf8 writes no byte-order mark, so the template's mark is put back in front here.
    if (templateBytes.startsWith("\xEF\xBB\xBF")) return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    if (templateBytes.startsWith("\xFF\xFE") || templateBytes.startsWith("\xFE\xFF")) {
        bool little = templateBytes.startsWith("\xFF\xFE");
        QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        // Without its WriteBom flag the encoder emits no mark either; the template's own first two
        // bytes are carried over.
        return templateBytes.left(2) + QByteArray(encoder.encode(text));
    }
    // A text typed into a lucky-number box may hold what the code page lacks.
    if (auto bytes = encodeWindows1252(text)) return *bytes;
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray readTemplate(const QString& path) {
    return readFileBytes(path, kAnySize, QStringLiteral("Die Script-Vorlage"));
}

}  // namespace

void closeScriptChoice(ScriptChoice& choice) {
    if (choice.ZAHL1.isEmpty()) choice.ZAHL1 = QStringLiteral("0");
    if (choice.ZAHL2.isEmpty()) choice.ZAHL2 = QStringLiteral("0");
}

QString fillScriptTemplate(QString text, const std::array<TipRow, 14>& rows, const ScriptBoxes& boxes) {
    for (int r = 0; r < 14; ++r) {
        // The placeholder names the box first and the row second, both from 1: k = 2 and r = 0
        // fill [Z3_1].
        for (int k = 0; k < 6; ++k)
            text.replace(QStringLiteral("[Z%1_%2]").arg(k + 1).arg(r + 1), rows[r].boxes[k]);
        text.replace(QStringLiteral("[PLUS%1]").arg(r + 1), rows[r].lucky);
    }
    text.replace(QStringLiteral("[MELDUNGFERTIG]"), kMessageDone);
    text.replace(QStringLiteral("[MI]"), yesNo(boxes.mittwoch));
    text.replace(QStringLiteral("[SA]"), yesNo(boxes.samstag));
    // The closing bracket keeps [MI] from matching inside [MISA], so replacing [MI] first does no
    // harm.
    text.replace(QStringLiteral("[MISA]"), yesNo(boxes.samstag && boxes.mittwoch));
    for (int j : {3, 1, 2}) text.replace(QStringLiteral("[JOKER%1]").arg(j), yesNo(boxes.jokers[j - 1]));
    return text;
}

QStringList scriptTemplates(const QString& folder) {
    QDir dir(folder);
    // QDir matches name filters without regard to case unless told otherwise, so "Swiss.HKS" is
    // listed too.
    QStringList names = dir.entryList({QStringLiteral("*.hks")}, QDir::Files | QDir::Hidden);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator itself serves as the comparison. Its order also decides which template
    // shownTemplate offers, as that takes the last one.
    std::sort(names.begin(), names.end(), collator);
    QStringList paths;
    for (const QString& name : names) paths << dir.absoluteFilePath(name);
    return paths;
}

QString shownTemplate(const QString& remembered, const QStringList& templates) {
    // A remembered text wins even when it is not in the list; with nothing remembered and no
    // templates the result is empty.
    return remembered.isEmpty() && !templates.isEmpty() ? templates.last() : remembered;
}

QString filledScriptPath(const QString& home, double date) {
    return QDir(home).absoluteFilePath(QStringLiteral("Tipps/") + formatYyyymmdd(date) +
                                       QStringLiteral(".hks"));
}

QString writeFilledScript(const QString& templatePath, const std::array<TipRow, 14>& rows,
                          const ScriptBoxes& boxes, const QString& home, double date) {
    // The raw bytes are kept beside the decoded text because encodedLike reads the encoding from
    // them.
    QByteArray templateBytes = readTemplate(templatePath);
    QString filled = fillScriptTemplate(decodeText(templateBytes), rows, boxes);
    QString path = filledScriptPath(home, date);
    // The result of mkpath is not looked at: a folder that could not be made shows up as the error
    // of the write that follows.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFileBytes(path, encodedLike(templateBytes, filled), QStringLiteral("Das Script"));
    return path;
}

QStringList automationArguments(const QString& scriptPath, const ScriptChoice& choice) {
    // The position gives each argument its meaning, so an empty TEXT1 still takes its place in the
    // list.
    return {QStringLiteral("START"), scriptPath, choice.ZAHL1, choice.TEXT1, choice.ZAHL2, choice.TEXT2};
}

void startAutomationProgram(const QString& program, const QStringList& arguments) {
    if (!QProcess::startDetached(program, arguments))
        throw Error(QStringLiteral("Der Netz-Diener \"%1\" konnte nicht gestartet werden.").arg(program));
}

}  // namespace ko
