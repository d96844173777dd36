// orakel slip, price, lot-number and lot-lookup: the play slip print, its price and the Joker lot numbers.
#include <QRegularExpression>

#include "Cli.h"
#include "SlipRender.h"
#include "core/IntConv.h"
#include "printing/LotNumbers.h"
#include "printing/Price.h"

namespace cli {

namespace {

// Carries out the play slip's print, price and Joker lot functions without their dialogs. runSlip
// and runPrice fill the tip rows, call SpeedButton12Prepare for the print job's defaults and only
// then lay the options over them; that order lets an option prevail and leaves the rest as
// prepared. runLotNumber and runLotLookup need no rows and work on the slip's Joker lots instead.
// Numeric options pass through intOption, which throws UsageError outside the given range.
int intOption(const QString& option, const QString& value, int min, int max) {
    auto number = ko::toInt(value);
    if (!number || *number < min || *number > max)
        throw UsageError(
            QStringLiteral("%1 takes a whole number from %2 to %3").arg(option).arg(min).arg(max));
    return *number;
}

// The print settings answered by the options; what they leave out stays as the print job prepared it.
void answerPrintSettings(ko::MainState& s, Args& args) {
    // p is a copy: offsets, paper and test picture take effect together in setPrintSettings below,
    // so a wrong value among them throws before any of the three is stored. The layout is not part
    // of p and goes to the slip at once.
    ko::PrintSettings p = s.slip().printSettings();
    if (auto layout = args.take(QStringLiteral("--layout"))) {
        if (*layout != QLatin1String("Romande") && *layout != QLatin1String("SwissLos"))
            throw UsageError(QStringLiteral("--layout takes Romande or SwissLos"));
        s.slip().setScheinBild(*layout);
    }
    if (auto top = args.take(QStringLiteral("--top")))
        p.UpDown1 = intOption(QStringLiteral("--top"), *top, ko::PrintSettings::kOffsetMin,
                              ko::PrintSettings::kOffsetMax);
    if (auto left = args.take(QStringLiteral("--left")))
        p.UpDown2 = intOption(QStringLiteral("--left"), *left, ko::PrintSettings::kOffsetMin,
                              ko::PrintSettings::kOffsetMax);
    if (auto paper = args.take(QStringLiteral("--paper")))
        p.ComboBox1 = intOption(QStringLiteral("--paper"), *paper, 0, 3);
    // The flag can only tick the box; without it the prepared value stays.
    if (args.takeFlag(QStringLiteral("--test-picture"))) p.CheckBox5 = true;
    s.slip().setPrintSettings(p);
    applyJokerBoxes(s, args);
}

// The prefix keeps equal values apart in the output: a lucky number 7 prints as L7, Joker 2 as J2
// and a plain number 7 as 7. Number has its own case instead of a default, so a compiler can warn
// when a kind is added and not handled.
QString markName(const ko::SlipMark& mark) {
    switch (mark.kind) {
        case ko::MarkKind::Lucky:
            return QStringLiteral("L%1").arg(mark.value);
        case ko::MarkKind::Joker:
            return QStringLiteral("J%1").arg(mark.value);
        case ko::MarkKind::Number:
            break;
    }
    return QString::number(mark.value);
}

int runSlip(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto pdf = args.take(QStringLiteral("--pdf"));
    // Checked before the engine starts, since without a target there is nothing to print.
    if (!pdf) throw UsageError(QStringLiteral("slip needs --pdf OUT.pdf"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    takeRows(s, rowOptions, tips);
    s.SpeedButton12Prepare();
    answerPrintSettings(s, args);
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("slip takes no positional arguments"));
    // The whole page is worked out before the file is opened. An error here, such as a lucky
    // number that is not a whole number, therefore leaves OUT.pdf unwritten.
    ko::SlipPage page = s.SpeedButton12Print();
    // The picture follows page.layout, not the option, so it also fits when --layout was left out
    // and the stored layout applies.
    render::writeSlipPdf(page, render::loadSlipPicture(s.Home, page.layout), *pdf);
    for (const ko::SlipMark& mark : page.marks)
        out(QStringLiteral("mark %1 %2 %3 %4")
                .arg(mark.row)
                .arg(markName(mark))
                .arg(mark.position.x)
                .arg(mark.position.y));
    // A page may carry no paper of its own; kInitialPaper is then described instead.
    out(QStringLiteral("Page: ") + page.paper.value_or(ko::kInitialPaper).description());
    return 0;
}

// Nothing is printed on paper here: SpeedButton12Prepare is called for the drawing days and Joker
// boxes it sets up, which the options then change before the price is taken.
int runPrice(const GlobalOptions& options, Args& args) {
    QStringList rowOptions = args.takeAll(QStringLiteral("--row"));
    auto tips = args.take(QStringLiteral("--tips"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    takeRows(s, rowOptions, tips);
    s.SpeedButton12Prepare();
    applyDrawingDays(s, args);
    applyJokerBoxes(s, args);
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("price takes no positional arguments"));
    // Two filled rows, one lucky number and one ticked Joker box make 3.00 + 1.00 + 2.00 = 6.00,
    // and 12.00 with both drawing days.
    out(QStringLiteral("Price: ") + ko::formatPricePlain(s.price()));
    return 0;
}

// Stores the criterion, seeds the generator and draws a lot for the first Joker. Both preparations
// must precede newJokerLot, which works with them.
int runLotNumber(const GlobalOptions& options, Args& args) {
    auto criterion = args.take(QStringLiteral("--criterion"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    ko::PrintSettings p = s.slip().printSettings();
    // A criterion on the command line must be from 0 to 4; otherwise the stored RadioGroup2 is
    // used, whatever SpielZahlTest held before.
    p.SpielZahlTest =
        criterion ? intOption(QStringLiteral("--criterion"), *criterion, 0, 4) : s.params().RadioGroup2;
    s.slip().setPrintSettings(p);
    applySeed(s, args);
    if (!args.positional().isEmpty())
        throw UsageError(QStringLiteral("lot-number takes no positional arguments"));
    s.newJokerLot(1);
    // newJokerLot counts the Jokers from 1 and jokerLots() from 0, so both calls mean the same
    // lot.
    out(QStringLiteral("Lot: ") + ko::lotText(s.slip().jokerLots()[0].digits));
    // Read back from the slip and not from p, because the draw can relax the criterion: a run
    // started with 2 may end with 3.
    out(QStringLiteral("Criterion: %1").arg(s.slip().printSettings().SpielZahlTest));
    return 0;
}

// Writes the number into a Joker's lot and then asks for the message on that lot. j counts from 1,
// as lookUpJokerLot takes it, while setJokerDigit gets j - 1.
int runLotLookup(const GlobalOptions& options, Args& args) {
    auto joker = args.take(QStringLiteral("--joker"));
    int j = joker ? intOption(QStringLiteral("--joker"), *joker, 1, 3) : 1;
    QStringList positional = args.positional();
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    // The size is tested first, so first() is not called on an empty list. The pattern also
    // guarantees the six characters that the loop below indexes.
    if (positional.size() != 1 || !sixDigits.match(positional.first()).hasMatch())
        throw UsageError(QStringLiteral("lot-lookup takes one lot number of six digits"));
    auto engine = startEngine(options);
    ko::MainState& s = *engine->state;
    // For 001234 with --joker 2, the digits 0, 0, 1, 2, 3, 4 go to positions 0 to 5 of the lot at
    // index 1.
    for (int p = 0; p < 6; ++p) s.slip().setJokerDigit(j - 1, p, positional.first()[p].digitValue());
    out(s.lookUpJokerLot(j));
    return 0;
}

const RegisterCommand slip{
    {"slip",
     "orakel slip [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt] --pdf OUT.pdf\n"
     "            [--layout Romande|SwissLos] [--top N] [--left N] [--paper 0..3]\n"
     "            [--joker none|1,2,3] [--test-picture]\n"
     "  The play slip print of \"Schein drucken\", its print settings answered with OK: the\n"
     "  layout (default ScheinBild), the offsets \"Oben:\" and \"Links\" from 0 to 100 (default\n"
     "  TippTop and TippLeft), the paper 0 \"A4\", 1 \"A4 Quer\", 2 \"A5 Quer\", 3 \"18x10,6\"\n"
     "  (default Papierformat), the ticked Joker boxes (default Joker1 to Joker3), the test\n"
     "  picture of the empty slip. Writes the page to OUT.pdf and prints one line per mark\n"
     "  placed, in row order, then the Joker marks as row 0:\n"
     "    mark <row> <number|L<lucky>|J<joker>> <x> <y>\n"
     "  (x and y in 1/96 inch from the page's top-left corner, offsets included), then the\n"
     "  page as it lies: Page: <width>x<height> mm portrait|landscape. A lucky number that is\n"
     "  not a whole number is an error; OUT.pdf is then not written. No setting is stored.",
     runSlip, true}};

const RegisterCommand price{
    {"price",
     "orakel price [--row \"n1 n2 n3 n4 n5 n6 [L]\"]... [--tips FILE.hlt] [--sa on|off]\n"
     "             [--mi on|off] [--joker none|1,2,3]\n"
     "  The price the print settings show: 1.50 per filled row, 1.00 per lucky number, 2.00\n"
     "  per ticked Joker box, doubled for both drawing days, 0 for none. The drawing days\n"
     "  start as \"Schein drucken\" sets them (Wednesday from Sunday to Wednesday, else\n"
     "  Saturday); the Joker boxes as stored. Prints: Price: <amount, two decimals, \".\">",
     runPrice}};

const RegisterCommand lotNumber{
    {"lot-number",
     "orakel lot-number [--criterion 0..4] [--seed N]\n"
     "  A new Joker lot number as the print settings draw it, by the criterion of the \"Joker\n"
     "  Option\" (default RadioGroup2): 0 any number, 1 never drawn as a Joker number, 2 to 4\n"
     "  its last 5, 4 or 3 digits never drawn; after 1000 clashes the criterion is relaxed by\n"
     "  one digit. N (a 32-bit whole number) seeds the random generator, else the clock.\n"
     "  Prints: Lot: dddddd, then Criterion: <the criterion in force at the end>",
     runLotNumber}};

const RegisterCommand lotLookup{
    {"lot-lookup",
     "orakel lot-lookup dddddd [--joker 1|2|3]\n"
     "  Looks the lot number up among the drawn Joker numbers and prints the message the print\n"
     "  settings show for that Joker (default 1).",
     runLotLookup}};

}  // namespace

}  // namespace cli
