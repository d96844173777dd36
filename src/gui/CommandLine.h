// The window program's command line: its own options, and every other word kept for start-up, which acts on
// "D" and a tip file and ignores anything else.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    QString home;              // --home DIR; empty: the per-user data folder
    QString settingsFile;      // --config FILE; empty: the per-user file
    QString netzSettingsFile;  // --netz-config FILE; empty: beside the settings file
    QString pdf;           // --pdf OUT.pdf: with "D FILE", the print goes into this file, without any window
    bool help = false;     // --help
    bool version = false;  // --version
    QString error;         // an own option without its value, or --pdf without "D FILE"
    // The words that are not the program's own options, in their order.
    QStringList arguments;
};

// Reads the words after the program name. Only the program's own options are taken (--home, --config,
// --netz-config and --pdf, each as "--name VALUE" or "--name=VALUE", --help and --version); other words are
// kept, never refused.
CommandLine parseCommandLine(const QStringList& words);

// The text --help prints.
QString commandLineHelp();
