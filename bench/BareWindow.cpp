// The start benchmark's baseline: a program of Qt alone that shows a main window and ends at once,
// its peak memory in the file its first argument names.
#include <QApplication>
#include <QMainWindow>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QApplication::processEvents();
    std::ifstream status("/proc/self/status");
    for (std::string strLine; std::getline(status, strLine);) {
        if (strLine.rfind("VmHWM:", 0) == 0 && argc > 1)
            std::ofstream(argv[1]) << std::atof(strLine.c_str() + 6) / 1024.0 << "\n";
    }
    return 0;
}
