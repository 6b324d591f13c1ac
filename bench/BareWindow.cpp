// The start benchmark's baselines: a program of Qt alone that shows a main window, empty or, with
// --text, with one line of bold text, as the welcome box shows (the first text a Qt program shows
// sets up the font configuration, which the empty window never does).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* pLabel = new QLabel(QStringLiteral("Willkommen"));
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setBold(true);
        font.setPixelSize(37);
        pLabel->setFont(font);
        window.setCentralWidget(pLabel);
    }
    window.show();
    return app.exec();
}
