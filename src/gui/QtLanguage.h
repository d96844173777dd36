// Qt's own texts in the program's language: the standard buttons, the file dialogs, the calendar.
#pragma once

#include <QString>

namespace qtlanguage {

// Qt's name of the language number `Sprache` (0 to 9): the program's codes, with "es" for "sp" and "cs" for
// "cz"; empty for any other number.
QString qtCode(int sprache);

// The name of the language number `sprache` (0 to 9) in that language itself ("Русский" for Russian), as a
// menu item begins with it; empty for any other number.
QString ownName(int sprache);

// Loads Qt's translation of that language and makes it the language of the windows (their calendars, their
// names of days and months). Qt's texts stay English when Qt has no translation for it; false then.
bool apply(int sprache);

}  // namespace qtlanguage
