// orakel wheel: few rows over more chosen numbers with a guarantee, and their tip files.
#include <QRegularExpression>
#include <algorithm>

#include "Cli.h"
#include "systems/Wheel.h"
#include "systems/WheelTipFiles.h"

namespace cli {

namespace {

// A whole number written in digits only, else nullopt.
std::optional<int> digitsValue(const QString& word) {
    // Nine digits at most keep toInt within an int: 999999999 fits, while a ten-digit word, "-3"
    // and "1.5" give nullopt.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(word).hasMatch()) return std::nullopt;
    return word.toInt();
}

// Returns 7 to 42 different numbers from 1 to 42 in the order typed; anything else ends in a
// UsageError that names the trouble.
std::vector<int> parseNumbers(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    std::vector<int> numbers;
    // A run of blanks and commas separates once, so "3, 8,,12" gives 3, 8 and 12. An empty text
    // gives no words and fails at the count below.
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        auto value = digitsValue(word);
        if (!value) throw UsageError(QStringLiteral("--numbers: not a whole number: ") + word);
        if (*value < 1 || *value > 42)
            throw UsageError(QStringLiteral("--numbers: %1 is outside 1 to 42").arg(word));
        if (std::find(numbers.begin(), numbers.end(), *value) != numbers.end())
            throw UsageError(QStringLiteral("--numbers: %1 is given twice").arg(*value));
        numbers.push_back(*value);
    }
    // No upper test is needed: the numbers are all different and lie in 1 to 42, so there cannot
    // be more than 42.
    if (numbers.size() < static_cast<size_t>(ko::kWheelMinNumbers))
        throw UsageError(QStringLiteral("--numbers takes 7 to 42 numbers, not %1").arg(numbers.size()));
    return numbers;
}

// T stands before the slash and M after it: "3/4" gives t = 3 and m = 4, and " 3 / 4 " gives the
// same. "3/4/5" has three parts and "/4" an empty one, so both are refused.
ko::WheelGuarantee parseGuarantee(const QString& text) {
    const QString wrong = QStringLiteral("--guarantee takes T/M with 1 <= T <= M <= 6: ") + text;
    QStringList parts = text.split(u'/');
    if (parts.size() != 2) throw UsageError(wrong);
    auto t = digitsValue(parts[0].trimmed());
    auto m = digitsValue(parts[1].trimmed());
    if (!t || !m) throw UsageError(wrong);
    ko::WheelGuarantee g{*t, *m};
    // digitsValue lets any short number through; the relation between the two is tested here, so
    // "5/4" fails.
    if (!ko::isWheelGuarantee(g)) throw UsageError(wrong);
    return g;
}

QString joined(const std::vector<int>& numbers) {
    QStringList words;
    for (int n : numbers) words << QString::number(n);
    return words.join(u' ');
}

// Starts no engine and ignores the global options, so the result depends on the command's own
// arguments alone.
int runWheel(const GlobalOptions&, Args& args) {
    auto numbersText = args.take(QStringLiteral("--numbers"));
    auto guaranteeText = args.take(QStringLiteral("--guarantee"));
    auto seedText = args.take(QStringLiteral("--seed"));
    auto effortText = args.take(QStringLiteral("--effort"));
    auto tips = args.take(QStringLiteral("--tips"));
    if (!args.positional().isEmpty()) throw UsageError(QStringLiteral("wheel takes no positional arguments"));
    if (!numbersText) throw UsageError(QStringLiteral("wheel needs --numbers"));
    if (!guaranteeText) throw UsageError(QStringLiteral("wheel needs --guarantee T/M"));
    std::vector<int> numbers = parseNumbers(*numbersText);
    ko::WheelGuarantee g = parseGuarantee(*guaranteeText);
    // The bound is known before any search, so a guarantee that cannot fit into kWheelMaxRows rows
    // is refused at once.
    uint64_t bound = ko::wheelLowerBound(static_cast<int>(numbers.size()), g);
    if (bound > ko::kWheelMaxRows)
        throw UsageError(
            QStringLiteral("--guarantee %1 if %2 over %3 numbers needs at least %4 rows, more than %5")
                .arg(g.t)
                .arg(g.m)
                .arg(numbers.size())
                .arg(bound)
                .arg(ko::kWheelMaxRows));
    // An option that is not given leaves the default of WheelOptions in force.
    ko::WheelOptions options;
    if (seedText) options.seed = parseSeed(*seedText);
    if (effortText) {
        auto effort = digitsValue(*effortText);
        // digitsValue gives nullopt for "-1" or "high"; 0 and 11 are numbers but outside the
        // range.
        if (!effort || *effort < 1 || *effort > 10)
            throw UsageError(QStringLiteral("--effort takes a whole number from 1 to 10: ") + *effortText);
        options.effort = *effort;
    }

    ko::WheelResult result = ko::findWheel(numbers, g, options);
    // The files are written before anything is printed, so a failure while saving leaves standard
    // output empty. The callback only names a file from its number: PREFIX "sys" and file 2 give
    // "sys-2.hlt".
    if (tips)
        ko::saveWheelTipFiles(result.rows,
                              [&](int file) { return *tips + QStringLiteral("-%1.hlt").arg(file); });
    out(QStringLiteral("Numbers: ") + joined(result.numbers));
    out(QStringLiteral("Guarantee: %1 if %2").arg(g.t).arg(g.m));
    out(QStringLiteral("Rows: %1").arg(result.rows.size()));
    for (const ko::WheelRow& row : result.rows) out(joined(std::vector<int>(row.begin(), row.end())));
    // When this equals the number of rows, no system with fewer rows can give the guarantee.
    out(QStringLiteral("Lower bound: %1").arg(result.lowerBound));
    return 0;
}

const RegisterCommand wheel{
    {"wheel",
     "orakel wheel --numbers \"n1 n2 ... nv\" --guarantee T/M [--seed N] [--effort E] [--tips PREFIX]\n"
     "  A system over 7 to 42 chosen numbers (blanks or commas between them): few rows of six\n"
     "  such that whenever M of the chosen numbers are drawn, some row has at least T of them\n"
     "  (1 <= T <= M <= 6). --seed (default 1) and --effort 1 to 10 (default 5) steer the\n"
     "  search; the same input gives the same rows. Prints the numbers, the guarantee, the\n"
     "  rows in ascending order and a lower bound on the rows of any such system. --tips also\n"
     "  writes the rows as tip files PREFIX-1.hlt, PREFIX-2.hlt, ... of fourteen rows each.",
     runWheel}};

}  // namespace

}  // namespace cli
