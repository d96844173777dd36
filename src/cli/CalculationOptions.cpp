// The options that set the calculation's parameters and seed: --set NAME=VALUE and --seed N.
#include "Cli.h"
#include "core/IntConv.h"

namespace cli {

namespace {

// The controls of the calculation's parameter tables that --set may change: CheckBox1 to CheckBox35 without
// 21, 31 and 32; UpDown1 to UpDown21 without 19; RadioGroup1.
bool isParameterCheckBox(int n) { return n >= 1 && n <= 35 && n != 21 && n != 31 && n != 32; }
bool isParameterSpinner(int n) { return n >= 1 && n <= 21 && n != 19; }

// Checks the name, the number and the range completely, because applySettings passes the result on
// unchecked. The value is converted before the name is looked at, so an unknown name with a bad
// value is reported for its value.
Setting parseSetting(const QString& text) {
    const auto wrong = [&](const QString& why) {
        return UsageError(QStringLiteral("--set ") + text + ": " + why);
    };
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) throw wrong(QStringLiteral("takes NAME=VALUE"));
    const QString name = text.left(equals);
    auto value = ko::toInt(text.mid(equals + 1));
    if (!value) throw wrong(QStringLiteral("the value is not a whole number"));
    Setting s{Setting::RadioGroup1, 1, *value};
    if (name == QStringLiteral("RadioGroup1")) {
        if (*value < 0 || *value > 2) throw wrong(QStringLiteral("RadioGroup1 takes 0 to 2"));
        return s;
    }
    auto numberAfter = [&](const QString& prefix) -> std::optional<int> {
        if (!name.startsWith(prefix)) return std::nullopt;
        const QString digits = name.mid(prefix.size());
        // toUInt gives 0 for text that is no number, so "CheckBoxA" is refused here, as is a
        // leading zero: "CheckBox05" is not another spelling of "CheckBox5". A number too large
        // for int becomes 0 below, which the range checks refuse.
        if (digits.isEmpty() || digits.startsWith(u'0') || !digits.toUInt()) return std::nullopt;
        return digits.toInt();
    };
    // A number that is left out, as in "CheckBox21=1", fails this condition and falls through to
    // the last error.
    if (auto n = numberAfter(QStringLiteral("CheckBox")); n && isParameterCheckBox(*n)) {
        if (*value != 0 && *value != 1) throw wrong(QStringLiteral("a check box takes 0 or 1"));
        return {Setting::CheckBox, *n, *value};
    }
    if (auto n = numberAfter(QStringLiteral("UpDown")); n && isParameterSpinner(*n)) {
        const int min = ko::Parameters::UpDownMin[*n], max = ko::Parameters::UpDownMax[*n];
        if (*value < min || *value > max)
            throw wrong(QStringLiteral("%1 takes %2 to %3").arg(name).arg(min).arg(max));
        return {Setting::UpDown, *n, *value};
    }
    throw wrong(QStringLiteral("not a parameter of the calculation"));
}

}  // namespace

// Every setting is parsed before the caller can apply one, so a wrong --set leaves the state
// unchanged.
std::vector<Setting> takeSettings(Args& args) {
    std::vector<Setting> settings;
    for (const QString& text : args.takeAll(QStringLiteral("--set"))) settings.push_back(parseSetting(text));
    return settings;
}

// Settings are applied in their order, so the last one counts when a control is named twice.
void applySettings(ko::MainState& s, const std::vector<Setting>& settings) {
    for (const Setting& setting : settings) {
        switch (setting.kind) {
            case Setting::CheckBox:
                s.setCheckBox(setting.number, setting.value != 0);
                break;
            case Setting::UpDown:
                s.setUpDown(setting.number, setting.value);
                break;
            case Setting::RadioGroup1:
                s.setRadioGroup1(setting.value);
                break;
        }
    }
}

uint32_t parseSeed(const QString& text) {
    auto value = ko::toInt(text);
    if (!value) throw UsageError(QStringLiteral("--seed takes a whole number in the 32-bit range: ") + text);
    // A negative seed wraps modulo 2^32: -1 becomes 4294967295.
    return static_cast<uint32_t>(*value);
}

}  // namespace cli
