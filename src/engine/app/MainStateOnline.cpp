// The online submission OnlineTippClick / AutoWebScript: the automation program's settings, the script
// choice's values stored, the day's script written and the program started.
#include <QDir>
#include <QFileInfo>

#include "app/MainState.h"
#include "app/Settings.h"
#include "online/NetzButler.h"

namespace ko {

QString MainState::netzSettingsPath() const {
    if (!netzSettingsFile_.isEmpty()) return netzSettingsFile_;
    return QFileInfo(settingsFileOf(*this)).dir().filePath(QString::fromLatin1(kNetzSettingsFileName));
}

// First half of the submission: it reads the stored values and looks for the program, but writes
// and starts nothing. The result is later handed to AutoWebScriptConfirmed together with the
// user's choice.
AutoWebScriptStart MainState::AutoWebScriptBegin() {
    NetzSettings stored = readNetzSettings(netzSettingsPath());
    AutoWebScriptStart start;
    start.program = netzDienerProgram(stored.Path);
    start.choice = {stored.SwissLottoScript, stored.SwissLottoZahl1, stored.SwissLottoText1,
                    stored.SwissLottoZahl2, stored.SwissLottoText2};
    start.programFound = !start.program.isEmpty() && QFileInfo(start.program).isFile();
    // The question is asked only if the program is not found, and openAddress is filled only on a
    // yes.
    if (!start.programFound && host.askYesNo(QStringLiteral("Brandlofs Netz-Diener installieren?"),
                                             QStringLiteral("Netz-Diener jetzt installieren?")))
        start.openAddress = QString::fromLatin1(kNetzDienerInstaller);
    return start;
}

// The choice is taken by value, so closeScriptChoice works on a private copy, and that copy is
// what gets stored and used from here on.
void MainState::AutoWebScriptConfirmed(const AutoWebScriptStart& start, ScriptChoice choice) {
    closeScriptChoice(choice);
    NetzSettings values;
    values.SwissLottoScript = choice.templatePath;
    values.SwissLottoZahl1 = choice.ZAHL1;
    values.SwissLottoText1 = choice.TEXT1;
    values.SwissLottoZahl2 = choice.ZAHL2;
    values.SwissLottoText2 = choice.TEXT2;
    // The values only prefill the next submission: a store that cannot be written stops nothing.
    writeNetzSettings(netzSettingsPath(), values);
    // The script has to be written before the program starts, because its path is one of the
    // arguments.
    QString script = writeWebScript(choice.templatePath, today());
    startAutomationProgram(start.program, automationArguments(script, choice));
}

QString MainState::writeWebScript(const QString& templatePath, double date) const {
    ScriptBoxes boxes;
    boxes.samstag = slip_.printSettings().CheckBox1;
    boxes.mittwoch = slip_.printSettings().CheckBox2;
    for (int j = 0; j < 3; ++j) boxes.jokers[j] = slip_.jokerLots()[j].enabled;
    return writeFilledScript(templatePath, tips_.rows, boxes, Home, date);
}

}  // namespace ko
