// The reports of the historical analyses: "Test.txt" and "Test.rtf" in the program folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ko {

inline constexpr const char* kParameterReportFile = "Test.txt";
inline constexpr const char* kNumberReportFile = "Test.rtf";

// A rich-text document with one paragraph per line, as word processors open it: Windows-1252 where it has
// the character, Unicode escapes elsewhere.
QByteArray richTextDocument(const QStringList& lines);

// Write the report into `folder` in one step and return its absolute path; FileError when they cannot, and
// an old report then stays as it was.
QString writeParameterReport(const QString& folder, const QStringList& lines);
QString writeNumberReport(const QString& folder, const QStringList& lines);

}  // namespace ko
