// orakel export-texts and check-texts: the interface texts of the windows, as the build wrote them from the
// windows as designed.
#include "Cli.h"
#include "DesignedTexts.h"
#include "app/Settings.h"
#include "app/TextCheck.h"
#include "app/TextExport.h"
#include "core/ProgramFolders.h"
#include "formats/LanguageFiles.h"

namespace cli {

namespace {

// Works from the designed texts built into the program, so neither the options nor the engine are
// needed.
int runExportTexts(const GlobalOptions&, Args& args) {
    QStringList words = args.positional();
    if (words.size() != 1) throw UsageError(QStringLiteral("export-texts takes one FILE"));
    std::vector<ko::MasterEntry> entries;
    // A control for which exportEntry returns nothing is left out, so the number printed below
    // counts entries and can be smaller than the number of controls.
    for (const ko::ControlTexts& control : designedWindowTexts())
        if (auto entry = ko::exportEntry(control)) entries.push_back(*entry);
    // Writing comes before the count is printed, so an exception here leaves no "Entries" line.
    ko::writeExport(words.first(), entries);
    out(QStringLiteral("Entries: %1").arg(entries.size()));
    return 0;
}

// Checks all the words before returning any, so one wrong code stops the command before files are
// examined. Given codes come back as typed, in their order and with repeats; no words at all means
// the ten languages in index order.
QStringList languageCodes(const QStringList& words) {
    for (const QString& word : words)
        if (!ko::languageIndex(word)) throw UsageError(QStringLiteral("not a language code: ") + word);
    if (!words.isEmpty()) return words;
    QStringList all;
    // The loop bound has to match the indices that languageCode knows, 0 to 9.
    for (int sprache = 0; sprache < 10; ++sprache) all << ko::languageCode(sprache);
    return all;
}

// Compares the language files with the designed window texts without starting the engine. It
// therefore works out the home folder itself: --home in normalised form, or the default folder
// when it is empty.
int runCheckTexts(const GlobalOptions& options, Args& args) {
    QStringList codes = languageCodes(args.positional());
    QString home = options.home.isEmpty() ? ko::defaultHome() : ko::normaliseFolder(options.home);
    QString master = ko::findMasterFile(home);
    // A missing master file counts as a problem and is not thrown as an error. The other checks
    // need its path, so they are skipped: the output is then the one "missing" line, "Problems: 1"
    // and exit code 1.
    QStringList problems = master.isEmpty() ? QStringList{QStringLiteral("bezeichch.txt: missing")}
                                            : ko::checkLanguageFiles(master, codes, designedWindowTexts());
    for (const QString& problem : problems) out(problem);
    out(QStringLiteral("Problems: %1").arg(problems.size()));
    // The exit code reflects the number of problems, so a script can test it without reading the
    // lines.
    return problems.isEmpty() ? 0 : 1;
}

const RegisterCommand exportTexts{
    {"export-texts",
     "orakel export-texts FILE\n"
     "  Writes the texts of every window, as designed (German), the way the menu item \"Export\"\n"
     "  does: FILE is the master file (five lines per control: window, control, caption, hint,\n"
     "  character set), FILE.trans the translation template (caption and hint per control, UTF-16).\n"
     "  Prints Entries: N. The master file the program ships, land/bezeichch.txt, is what this\n"
     "  writes.",
     runExportTexts}};

const RegisterCommand checkTexts{
    {"check-texts",
     "orakel check-texts [CODE]...\n"
     "  Checks the language files the program finds (in HOME/land first, then beside the program)\n"
     "  against the windows, for the given language codes or all ten: one line per entry of the\n"
     "  master file that loading cannot reach, per control that has texts but no entry, per\n"
     "  translation whose line count is not twice the master's entries, per two controls of a\n"
     "  window that can be reached at once and share an access key (the letter after \"&\") in a\n"
     "  language, per radio-group file with the wrong number of items, per message list shorter\n"
     "  than 58 lines or with an empty message that the program shows, and per missing file; then\n"
     "  Problems: N. Exit 0 when there is none.",
     runCheckTexts}};

}  // namespace

}  // namespace cli
