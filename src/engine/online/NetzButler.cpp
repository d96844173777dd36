// The automation program's settings store, in the same registry-export form as the program's own.
#include "online/NetzButler.h"

#include <QDir>
#include <QFileInfo>

#include "formats/RegistryExport.h"

namespace ko {

namespace {

// Reads and writes the automation program's settings through the shared registry-file functions
// and builds the path of its executable. Reading and writing name the same key, passed as a
// template argument, which is why it is a named array and not a literal.
constexpr char kKeyPath[] = "HKEY_CURRENT_USER\\SOFTWARE\\Brandlof\\NetzButler\\Settings";

// All its values are strings; one of another type reads as empty.
QString text(const RegistryValues& values, const char* name) {
    auto value = findRegistryValue(values, QLatin1String(name));
    // The test of value comes first, so a missing entry gives an empty string and is not
    // dereferenced.
    return value && value->typeId() == QMetaType::QString ? value->toString() : QString();
}

}  // namespace

NetzSettings readNetzSettings(const QString& file) {
    RegistryValues values = loadRegistryFile(file, registryFormat<kKeyPath>());
    // Filled by position: the order must match the fields of NetzSettings, and since all are
    // QString the compiler would not notice a swap.
    return {text(values, "Path"),
            text(values, "SwissLottoScript"),
            text(values, "SwissLottoZahl1"),
            text(values, "SwissLottoText1"),
            text(values, "SwissLottoZahl2"),
            text(values, "SwissLottoText2")};
}

bool writeNetzSettings(const QString& file, const NetzSettings& s) {
    // The folder may not exist yet on a first save; mkpath also succeeds when it does.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return saveRegistryFile(file, registryFormat<kKeyPath>(),
                            {{QStringLiteral("SwissLottoScript"), s.SwissLottoScript},
                             {QStringLiteral("SwissLottoZahl1"), s.SwissLottoZahl1},
                             {QStringLiteral("SwissLottoText1"), s.SwissLottoText1},
                             {QStringLiteral("SwissLottoZahl2"), s.SwissLottoZahl2},
                             {QStringLiteral("SwissLottoText2"), s.SwissLottoText2}});
}

QString netzDienerProgram(const QString& path) {
    // Without this test an empty path would mean the current directory.
    return path.isEmpty() ? QString() : QDir(path).filePath(QStringLiteral("NetzDiener.exe"));
}

}  // namespace ko
