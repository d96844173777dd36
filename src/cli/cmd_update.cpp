// orakel update: the drawing update as the window runs it, printing what status panel 0 shows.
#include <QEventLoop>

#include "Cli.h"
#include "app/DrawingUpdate.h"
#include "core/Dates.h"

namespace cli {

namespace {

int runUpdate(const GlobalOptions& options, Args& args) {
    auto server = args.take(QStringLiteral("--server"));
    auto from = args.take(QStringLiteral("--from"));
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("update takes no positional arguments"));
    std::optional<QDate> fromDate;
    // Parsed before the engine starts, so an unreadable date stops the command early.
    if (from) fromDate = parseDateArg(*from);

    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    if (server) s.online().setServer(*server);
    // KugelOrakelClick copies this date into the run's inputs as the start for an empty history,
    // so it must be set before the click.
    if (fromDate) s.setDateTimePicker1(ko::dayCount(*fromDate));

    ko::DrawingUpdate update(s);
    QEventLoop loop;
    // Stands until the finished signal replaces it, so success needs an explicit Completed.
    ko::UpdateEnd end = ko::UpdateEnd::Failed;
    // Prints progress and reply failures only. The closing sentence goes through setEndText, which
    // does not emit statusShown.
    QObject::connect(&update, &ko::DrawingUpdate::statusShown, [](const QString& text) { out(text); });
    QObject::connect(&update, &ko::DrawingUpdate::finished, &loop, [&](ko::UpdateEnd e) {
        end = e;
        loop.quit();
    });
    // Without a started run no finished signal follows, and loop.exec() would never return.
    if (update.KugelOrakelClick(ko::UpdateOrigin::Button) != ko::UpdateStart::Started) return 1;
    loop.exec();
    out(QStringLiteral("Label29: ") + s.shown().Label29);
    // UnparsableLine gives 1 just as Failed does, although Label29 has been printed in each case.
    return end == ko::UpdateEnd::Completed ? 0 : 1;
}

const RegisterCommand update{
    {"update",
     "orakel update [--server URL] [--from DATE]\n"
     "  Asks the drawing server at URL (default: the Server setting) for every drawing day after\n"
     "  the newest stored drawing up to today and appends one record per reply line. DATE is\n"
     "  where an empty history starts (default today). Prints each text of status panel 0 on a\n"
     "  line of its own (\"Loading\", \"Received N bytes\", \"dd.mm.yyyy noch nicht da!\",\n"
     "  \"Failed : N text\"), then Label29: <drawing line>. Exit 1 when a request failed or a\n"
     "  reply line could not be read (the cause on standard error; records stored before stay)\n"
     "  and when no server address is set.",
     runUpdate}};

}  // namespace

}  // namespace cli
