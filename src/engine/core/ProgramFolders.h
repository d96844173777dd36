// Where the program keeps what it writes (Home) and where it finds its own files.
#pragma once

#include <QString>

namespace ko {

// Home: the per-user data folder unless a folder is given; always ends in a slash.
QString defaultHome();
QString normaliseFolder(const QString& folder);

// The program's own file (a language file, a sound): in Home first, then beside the program file,
// then in the installed data folder. Empty when it is in none of them.
QString findProgramFile(const QString& home, const QString& relativePath);

}  // namespace ko
