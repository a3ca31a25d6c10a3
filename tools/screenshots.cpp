// Renders screens in their design state to PNG files:
//   screenshots OUTDIR [NUMBER...]   (default: every screen 1 to 23)
// Run it on the offscreen platform or a virtual X display.
#include "Program.h"
#include "TApplication.h"
#include "TForm.h"

#include <QDir>

int main(int argc, char *argv[])
{
    TApplication app(argc, argv, ProgramTitle);
    Application->Initialize();
    const QStringList args = app.arguments();
    if (args.size() < 2)
        qFatal("usage: screenshots OUTDIR [NUMBER...]");
    QDir().mkpath(args[1]);
    QList<int> numbers;
    for (int i = 2; i < args.size(); ++i)
        numbers.append(args[i].toInt());
    if (numbers.isEmpty())
        for (int n = 1; n <= 23; ++n)
            numbers.append(n);
    for (int n : numbers) {
        TForm *screen = OpenScreenNumber(n);
        if (!screen)
            qFatal("no screen %d", n);
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("%1/form%2.png").arg(args[1]).arg(n, 2, 10, QLatin1Char('0'));
        screen->grab().save(file);
        qInfo("%s", qPrintable(file));
        screen->hide();
    }
    return 0;
}
