// The window program's command line.
#include "CommandLine.h"

namespace {

// "--name VALUE" or "--name=VALUE" at `i`: the value, with `i` moved past it; false when `words[i]` is not
// that option.
bool takeValue(const QStringList& words, qsizetype& i, const QString& name, QString& value, QString& error) {
    const QString& word = words[i];
    // The equals sign is part of the test, so a longer word that merely begins with the option's
    // name does not match. "--home=" is taken with an empty value, which counts as not given.
    if (word.startsWith(name + u'=')) {
        value = word.mid(name.size() + 1);
        return true;
    }
    if (word != name) return false;
    // An option as the last word sets the error but still returns true, so it does not end up
    // among the kept arguments.
    if (i + 1 >= words.size())
        error = name + QStringLiteral(" needs a value");
    else
        value = words[++i];
    return true;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& words) {
    CommandLine line;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The chain stops at the first option that matches. `i` then stands on the value's word,
        // and the loop's own step moves past it.
        if (takeValue(words, i, QStringLiteral("--home"), line.home, line.error) ||
            takeValue(words, i, QStringLiteral("--config"), line.settingsFile, line.error) ||
            takeValue(words, i, QStringLiteral("--netz-config"), line.netzSettingsFile, line.error) ||
            takeValue(words, i, QStringLiteral("--pdf"), line.pdf, line.error))
            continue;
        if (words[i] == QStringLiteral("--help"))
            line.help = true;
        else if (words[i] == QStringLiteral("--version"))
            line.version = true;
        else
            line.arguments << words[i];
    }
    // Checked after the loop, because --pdf may stand before or after D and its file: "--pdf
    // out.pdf D tip.hlt" leaves exactly the two words wanted here.
    if (!line.pdf.isEmpty() && (line.arguments.size() < 2 || line.arguments[0] != QLatin1String("D")))
        line.error = QStringLiteral("--pdf goes with D FILE.hlt");
    // Reading goes on after an error, so the caller has to look at `error`, which holds the last
    // one set.
    return line;
}

QString commandLineHelp() {
    return QStringLiteral(
        "usage: kugelorakel [--home DIR] [--config FILE] [--netz-config FILE] [D TIPFILE [--pdf OUT.pdf]]\n"
        "       kugelorakel --help | --version\n"
        "\n"
        "  --home DIR          the folder for the history and the program's other files\n"
        "                      (default: the per-user data folder)\n"
        "  --config FILE       the settings file (default: OrakelCH.reg in the per-user\n"
        "                      configuration folder)\n"
        "  --netz-config FILE  the automation program's settings file (default: NetzButler.reg\n"
        "                      beside the settings file)\n"
        "  D TIPFILE           load the tip file, print its play slip, save the settings and end;\n"
        "                      messages go to standard error\n"
        "  --pdf OUT.pdf       with D TIPFILE: print into this PDF file, without any window\n"
        "                      (exit status 0, or 1 with the error on standard error)\n"
        "\n"
        "Any other argument is ignored.\n");
}
