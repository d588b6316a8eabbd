#include "model/settings.h"
#include "qt/main_window.h"
#include "qt/qt_text.h"
#include "qt/qt_translation.h"
#include "scorivel_version.h"

#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    // Before the application object, which needs a display.
    if (argc > 1 && std::string_view(argv[1]) == "--version") {
        std::fputs("scorivel " SCORIVEL_VERSION "\n", stdout);
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Scorivel"));
    QApplication::setApplicationVersion(QStringLiteral(SCORIVEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(SCORIVEL_APP_ID));

    // The language chosen in Options › Langue, else the system's; Qt's own dialogs (file,
    // print, colour) follow it.
    scorivel::SettingsFile settings(scorivel::defaultSettingsPath());
    scorivel::chooseInterfaceLanguage(
        scorivel::startingInterfaceLanguage(scorivel::readLanguageSetting(settings)));

    // Qt has taken its own options out of the arguments by now.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 &&
        (arguments.at(1) == QLatin1String("--help") || arguments.at(1) == QLatin1String("-h"))) {
        std::fputs("usage: scorivel [FICHIER.vrp]\n", stdout);
        return 0;
    }
    std::optional<std::string> file;
    if (arguments.size() > 1)
        file = scorivel::toNativePath(arguments.at(1));

    scorivel::MainWindow window(settings);
    window.start(file);
    window.show();
    QApplication::exec();
    return 0;
}
