// Caddow: the settings program. Without arguments it shows the settings
// window for the settings files beside the programs; "caddow
// --create-default DIR" writes the settings files beside the programs,
// pointing at a new data set in DIR, without a window.

#include "foundation/CaddowForm.h"
#include "foundation/DefaultSetup.h"
#include "foundation/ErrorBox.h"
#include "foundation/WindowPlacement.h"

#include <QApplication>
#include <QTextStream>

using namespace fendle;

int main(int argc, char** argv)
{
    if (argc >= 3 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--create-default")) {
        QCoreApplication app(argc, argv);
        QString error;
        if (!CreateDefaultSetup(QString::fromLocal8Bit(argv[2]), AppPath(), &error)) {
            QTextStream(stderr) << "caddow: " << error << Qt::endl;
            return 1;
        }
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caddow"));
    KeepWindowsOnScreen();
    CaddowForm form(AppPath());
    form.show();
    return QApplication::exec();
}
