// The automation program "Netz-Diener": its own settings store and where its program file lies.
#pragma once

#include <QString>

namespace ko {

// The values under its key HKEY_CURRENT_USER\SOFTWARE\Brandlof\NetzButler\Settings; a missing value is empty.
struct NetzSettings {
    QString Path;  // its folder, written by its installer and only read here
    QString SwissLottoScript;
    QString SwissLottoZahl1, SwissLottoText1, SwissLottoZahl2, SwissLottoText2;
};

// The store file's name beside the program's own settings file.
inline constexpr const char* kNetzSettingsFileName = "NetzButler.reg";

NetzSettings readNetzSettings(const QString& file);
// Writes the script and the four parameters; Path and anything else the file holds stay. False when the file
// could not be written.
bool writeNetzSettings(const QString& file, const NetzSettings& settings);

// The program file in the folder Path; empty when no folder is known.
QString netzDienerProgram(const QString& path);

// Where its installer is offered.
inline constexpr const char* kNetzDienerInstaller = "https://www.brandlof.de/download/NetzDienerSetup.exe";

}  // namespace ko
