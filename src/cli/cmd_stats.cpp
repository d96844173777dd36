// orakel stats: one statistic over the history, printed as the chart shows it.
#include <map>

#include "Cli.h"
#include "core/Dates.h"

namespace cli {

namespace {

using Statistic = void (ko::MainState::*)();

// Maps each KIND word to the member function that fills Chart1. The map is built on the first call
// and shared afterwards. A word added here is accepted by takeRequest at once, but the usage text
// at the end lists the kinds separately and has to be extended with it.
const std::map<QString, Statistic>& chart1Kinds() {
    static const std::map<QString, Statistic> kinds{
        {QStringLiteral("numbers"), &ko::MainState::SpeedButton2Click},
        {QStringLiteral("sums"), &ko::MainState::SpeedButton9Click},
        {QStringLiteral("overdue"), &ko::MainState::Button5Click},
        {QStringLiteral("lucky"), &ko::MainState::SpeedButton3Click},
        {QStringLiteral("lucky-overdue"), &ko::MainState::Button8Click},
        {QStringLiteral("pairs"), &ko::MainState::Button2Click},
        {QStringLiteral("triples"), &ko::MainState::Button3Click},
        {QStringLiteral("quads"), &ko::MainState::Button4Click},
        {QStringLiteral("primes"), &ko::MainState::Button9Click},
        {QStringLiteral("odd"), &ko::MainState::Button10Click},
        {QStringLiteral("even"), &ko::MainState::Button11Click},
    };
    return kinds;
}

// The Joker digit position of a Joker kind: joker1 .. joker6, joker for all six (7); 0 for any other kind.
int jokerPosition(const QString& kind) {
    if (kind == QStringLiteral("joker")) return 7;
    // The size test comes first so that kind[5] exists. "joker3" has six characters and index 5
    // holds '3', giving 3; "joker0" and "joker7" fall through to 0.
    if (kind.size() == 6 && kind.startsWith(QStringLiteral("joker")) && kind[5] >= u'1' && kind[5] <= u'6')
        return kind[5].digitValue();
    return 0;
}

// What the command line asks for, checked before the engine starts.
struct Request {
    QString kind;
    // After takeRequest exactly one of statistic and jokerPosition is set, because no Joker word
    // is a key of chart1Kinds. runStats relies on this to choose its branch.
    Statistic statistic = nullptr;  // a statistic of Chart1
    int jokerPosition = 0;          // or the Joker digits at this position (Chart2)
    std::optional<int> jokerMode;   // RadioGroup3 when given
    // Kept as text; setStartDate and setEndDate receive it once there is a state to set.
    std::optional<QString> from, to;
    // Empty means the option was not given, which differs from "off": the check box then keeps its
    // start-up value.
    std::optional<bool> saturday, wednesday;
};

// Takes the options before asking for the positional arguments, so that what remains is KIND
// alone.
Request takeRequest(Args& args) {
    Request r;
    r.from = args.take(QStringLiteral("--from"));
    r.to = args.take(QStringLiteral("--to"));
    if (auto sa = args.take(QStringLiteral("--sa"))) r.saturday = parseOnOff(QStringLiteral("--sa"), *sa);
    if (auto mi = args.take(QStringLiteral("--mi"))) r.wednesday = parseOnOff(QStringLiteral("--mi"), *mi);
    bool outstanding = args.takeFlag(QStringLiteral("--outstanding"));
    bool howOften = args.takeFlag(QStringLiteral("--how-often"));
    QStringList positional = args.positional();
    if (positional.size() != 1) throw UsageError(QStringLiteral("stats takes one KIND"));
    r.kind = positional.first();
    r.jokerPosition = jokerPosition(r.kind);
    if (auto found = chart1Kinds().find(r.kind); found != chart1Kinds().end()) r.statistic = found->second;
    // Past this check one of the two targets is known, so the else branch in runStats never passes
    // position 0 to Verteilung.
    if (r.jokerPosition == 0 && !r.statistic) throw UsageError(QStringLiteral("unknown KIND ") + r.kind);
    if (outstanding && howOften)
        throw UsageError(QStringLiteral("--outstanding and --how-often exclude each other"));
    if ((outstanding || howOften) && r.jokerPosition == 0)
        throw UsageError(QStringLiteral("--outstanding and --how-often belong to the Joker kinds"));
    // Item 1 is outstanding, item 0 is how often. With neither flag jokerMode stays empty and
    // RadioGroup3 is not touched.
    if (outstanding || howOften) r.jokerMode = outstanding ? 1 : 0;
    return r;
}

int runStats(const GlobalOptions& options, Args& args) {
    Request r = takeRequest(args);
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    // The statistics take no range or filter as arguments, so dates, filters and the Joker mode
    // must all be in the state before one is called.
    setStartDate(s, QStringLiteral("--from"), r.from);
    setEndDate(s, QStringLiteral("--to"), r.to);
    if (r.saturday) s.setCheckBox(ko::box::kSaturdayDrawings, *r.saturday);
    if (r.wednesday) s.setCheckBox(ko::box::kWednesdayDrawings, *r.wednesday);
    if (r.jokerMode) s.setRadioGroup3(*r.jokerMode);
    // The branch also decides which chart is printed: the mapped functions fill Chart1, Verteilung
    // fills Chart2. The call through the member pointer needs the parentheses around
    // s.*r.statistic, since the call operator binds tighter.
    if (r.statistic) {
        (s.*r.statistic)();
        printChart(s.charts().Chart1);
    } else {
        s.Verteilung(r.jokerPosition);
        printChart(s.charts().Chart2);
    }
    return 0;
}

const RegisterCommand stats{
    {"stats",
     "orakel stats KIND [--from DATE] [--to DATE] [--sa on|off] [--mi on|off] [--outstanding|--how-often]\n"
     "  Computes one statistic as the chart page shows it. KIND: numbers, sums, overdue, lucky,\n"
     "  lucky-overdue, pairs, triples, quads, primes, odd, even, joker1 .. joker6 (one Joker digit\n"
     "  position), joker (all six positions). --from sets the start date (default: the start date\n"
     "  after start-up; not before 17 March 1990), --to the end date (default today); --sa and\n"
     "  --mi the Saturday and Wednesday filters (default on). The Joker kinds count how long each\n"
     "  digit has been outstanding (default) or how often it came (--how-often). Prints:\n"
     "    title: <bottom axis title>\n"
     "    axis: <min> <max>      (or axis: auto)\n"
     "    <x> <y> <red|green|default>   one line per bar, in order",
     runStats}};

}  // namespace

}  // namespace cli
