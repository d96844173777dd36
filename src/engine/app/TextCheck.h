// The check of the language files against the windows, for translators: whatever would leave a control
// untranslated or a message missing, and access keys that clash.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "formats/LanguageFiles.h"

namespace ko {

// The messages the program reads: every line below kMessageCount but those messageIsRead leaves out.
inline constexpr int kMessageCount = 69;
bool messageIsRead(int number);

// One line per problem of the master file `master` and of the files of each code (the master alone for a
// code whose translation is the master itself, German). Throws nothing: a file that cannot be read is a
// problem too. `controls`: every control of the windows, in the order loading visits them.
QStringList checkLanguageFiles(const QString& master, const QStringList& codes,
                               const std::vector<ControlTexts>& controls);

}  // namespace ko
