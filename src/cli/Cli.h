// The command-line tool's frame: global options, the command table, a engine over the engine.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/MainState.h"
#include "core/Host.h"

namespace cli {

// Wrong usage: exit status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct GlobalOptions {
    QString home;                // --home, else the per-user data folder
    std::optional<QDate> today;  // --today
    QString config;              // --config, else the per-user settings file
    bool defaults = false;       // --defaults: the designed settings, the store ignored
    QString netzConfig;          // --netz-config, else NetzButler.reg beside the settings file
    QString lang;                // --lang: the code of the language whose messages the tool shows
};

// Messages go to standard error; questions are answered yes, but for the one chosen; no sound.
class CliHost : public ko::Host {
public:
    int messagesShown = 0;
    int questionsAsked = 0;
    int noAtQuestion = 0;  // the question answered no, counting from 1; 0: none
    void showMessage(const QString& text) override;
    bool askYesNo(const QString&, const QString&) override { return ++questionsAsked != noAtQuestion; }
    void playSound(const QString&) override {}
};

// The engine state as the window has it after start-up, before the update.
struct Engine {
    CliHost host;
    std::unique_ptr<ko::MainState> state;
};
std::unique_ptr<Engine> startEngine(const GlobalOptions& options);

class Args;
// Takes the global options out of the words, wherever they stand.
GlobalOptions takeGlobalOptions(Args& args);

// The arguments of one command: options are taken out by name, what is left are the positional words.
class Args {
public:
    explicit Args(QStringList words) : words_(std::move(words)) {}
    QStringList takeAll(const QString& option);  // every value of a repeated option
    std::optional<QString> take(const QString& option);
    bool takeFlag(const QString& option);
    // The remaining words; any word that still looks like an option is wrong usage.
    QStringList positional() const;
    const QStringList& remaining() const { return words_; }

private:
    QStringList words_;
};

// Helpers shared by the commands.
QDate parseDateArg(const QString& text);
bool parseOnOff(const QString& option, const QString& value);
void out(const QString& line);  // one line to standard output
// --sa on|off and --mi on|off: the weekday filters CheckBox16 and CheckBox17.
void applyDayFilters(ko::MainState& s, Args& args);
// --sa on|off and --mi on|off of the print commands: the print settings' day boxes "Samstag", "Mittwoch".
void applyDrawingDays(ko::MainState& s, Args& args);
// --joker none or a list such as 1,3: which Joker boxes of the print settings are ticked.
void applyJokerBoxes(ko::MainState& s, Args& args);
// --seed N: N, a whole number in the 32-bit range, becomes the generator's state as "Glückszahl setzen" makes
// it; without it the state stays as seeded from the clock.
void applySeed(ko::MainState& s, Args& args);
// Each --row fills the next row as typing would; L, the lucky-number text, is "-" when left out.
// With any --row all fourteen rows are cleared first, so none of the stored rows stays.
void fillRows(ko::MainState& s, const QStringList& rowOptions);
// The rows from the --row options, or from a tip file loaded by Textladen, which clears the unlocked rows
// first.
void takeRows(ko::MainState& s, const QStringList& rowOptions, const std::optional<QString>& tips);
// DateTimePicker2 from a date option (wrong usage before 17 March 1990), DateTimePicker1 from another (wrong
// usage outside 1900 to 9999); nothing when the option was not given.
void setStartDate(ko::MainState& s, const QString& option, const std::optional<QString>& value);
void setEndDate(ko::MainState& s, const QString& option, const std::optional<QString>& value);
// --set NAME=VALUE: one control of the calculation's parameter tables (CheckBoxN=0|1, UpDownN=<its range>,
// RadioGroup1=0..2); anything else is wrong usage.
struct Setting {
    enum Kind { CheckBox, UpDown, RadioGroup1 } kind;
    int number;
    int value;
};
// Every --set of the arguments, in their order.
std::vector<Setting> takeSettings(Args& args);
void applySettings(ko::MainState& s, const std::vector<Setting>& settings);
// --seed N: a whole number in the 32-bit range, else wrong usage.
uint32_t parseSeed(const QString& text);
// The fourteen rows, the Statistik line and the Losnummer line, as orakel check prints them.
void printRows(const ko::MainState& s);
// A chart as orakel stats prints it: its title, its axis, one line per bar.
void printChart(const ko::ChartData& chart);
// The evaluation for DATE (the one positional word, default today); false when the history file was missing.
bool evaluateFor(ko::MainState& s, const QStringList& positional);

struct Command {
    const char* name;
    const char* usage;  // shown by --help
    int (*run)(const GlobalOptions&, Args&);
    bool drawsPages = false;  // needs the fonts and painting of a GUI application (without a window)
};
std::vector<Command>& commands();
struct RegisterCommand {
    explicit RegisterCommand(Command c) { commands().push_back(c); }
};

}  // namespace cli
