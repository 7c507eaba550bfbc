// Build step: turns the template sources (data/templates/*.txt) into the
// template workbooks below the bin folder.
//   templatebuild BIN_DIR SOURCE.txt...

#include "platform/xlsx/TemplateCompiler.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    if (args.size() < 2) {
        err << "usage: templatebuild BIN_DIR SOURCE.txt...\n";
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < args.size(); ++i) {
        QString error;
        const QString written = fendle::xlsx::BuildTemplateFile(args[i], args[0], &error);
        if (written.isEmpty()) {
            err << error << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
