// The yardstick of the window's first paint (tools/first-paint): the least a Qt Widgets
// program shows, a main window with a menu bar and a label.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Fichier"))->addAction(QStringLiteral("&Quitter"));
    window.setCentralWidget(new QLabel(QStringLiteral("Bonjour")));
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
