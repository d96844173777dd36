// The web script: the template filled with the tip rows, saved for the automation program, and the arguments
// it is started with.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/TipRows.h"

namespace ko {

// Where newer templates are asked for unless the setting ScriptServer names another address: the maker's
// https address plus "/scripts/".
inline constexpr const char* kDefaultScriptServer = "https://www.brandlof.de/scripts/";

// The print settings' boxes the placeholders read.
struct ScriptBoxes {
    bool samstag = false, mittwoch = false;
    std::array<bool, 3> jokers{};
};

// The script choice dialog's values.
struct ScriptChoice {
    QString templatePath;  // LabeledEdit1
    QString ZAHL1, TEXT1, ZAHL2, TEXT2;
};
// The dialog's closing: an empty ZAHL1 or ZAHL2 becomes "0".
void closeScriptChoice(ScriptChoice& choice);

// Every placeholder replaced, case exact, each time every occurrence, in this order: per row r [Z1_r] to
// [Z6_r] and [PLUSr]; [MELDUNGFERTIG]; [MI], [SA], [MISA]; [JOKER3], [JOKER1], [JOKER2].
QString fillScriptTemplate(QString text, const std::array<TipRow, 14>& rows, const ScriptBoxes& boxes);

// The templates: every "*.hks" file of the folder, as full paths, in name order.
QStringList scriptTemplates(const QString& folder);
// The dialog's template text on showing: the remembered text, or when that is empty the last template.
QString shownTemplate(const QString& remembered, const QStringList& templates);

// Home + "Tipps/" + yyyymmdd + ".hks".
QString filledScriptPath(const QString& home, double date);
// Reads the template, fills it and saves it as the day's script (the folder "Tipps" is created when missing,
// an earlier script of the day replaced); its path. Throws FileError when the template cannot be read or the
// script cannot be written; nothing is then left half-written.
QString writeFilledScript(const QString& templatePath, const std::array<TipRow, 14>& rows,
                          const ScriptBoxes& boxes, const QString& home, double date);

// What the automation program is started with: START, the script, ZAHL1, TEXT1, ZAHL2, TEXT2, each one
// argument as it stands.
QStringList automationArguments(const QString& scriptPath, const ScriptChoice& choice);
// Starts the program with these arguments without waiting for it. Throws Error when it cannot be started.
void startAutomationProgram(const QString& program, const QStringList& arguments);

}  // namespace ko
