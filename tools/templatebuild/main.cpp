// Build step: turns the template sources into the template workbooks below
// the bin folder. A source is a file (data/templates/*.txt, one workbook) or
// a folder (data/templates/<book>/, one workbook of one file per sheet, with
// shared sheets in data/templates/_common).
//   templatebuild BIN_DIR COMMON_DIR SOURCE...

#include "platform/xlsx/TemplateCompiler.h"
#include "reports/frame/TemplateFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: templatebuild BIN_DIR COMMON_DIR SOURCE...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 2; i < args.size(); ++i) {
        QString error;
        const QString written = QFileInfo(args[i]).isDir()
                                    ? fendle::reports::BuildTemplateFolder(args[i], args[1], args[0], &error)
                                    : fendle::xlsx::BuildTemplateFile(args[i], args[0], &error);
        if (written.isEmpty()) {
            err << error << "\n";
            ++failures;
        } else if (!error.isEmpty()) {
            err << "warning: " << error << "\n";  // written, but its folder not known to be on the disk
        }
    }
    return failures == 0 ? 0 : 1;
}
