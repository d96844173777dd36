// The main window on a temporary program folder.
#include "support/gui/GuiFixture.h"

namespace guitest {

FormFixture::FormFixture(const std::vector<ko::TZiehung>& history) {
    kotest::writeFile(home.filePath(QStringLiteral("ZahlenCH.dat")), kotest::bytesOf(history));
    form = std::make_unique<TForm1>(home.path());
    // Never the user's own settings: a store of its own beside the history.
    form->state().setSettingsFile(home.filePath(QStringLiteral("OrakelCH.reg")));
    form->host().messageHook = [this](const QString& text) { messages << text; };
    form->host().questionHook = [this](const QString& text, const QString& caption) {
        questions << caption << text;
        return answer;
    };
    form->state().setToday(QDate(2021, 6, 12));
    form->state().setSystemLocale(kotest::swissGerman());
}

bool FormFixture::start() {
    form->show();
    return QTest::qWaitFor([this] { return form->startupFinished(); }, 5000);
}

}  // namespace guitest
