// Compiles the program's manual at build time, the way the help window's Compile command does,
// and installs the collection where the built program reads it.
// Arguments: the manual's source folder, the output folder (both ending in "/"), the languages.

#include "app/ProgramStartup.h"
#include "help/HelpCollectionInstaller.h"

#include <QGuiApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    // The topic sources are read through the GUI's text documents; no screen is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setApplicationIdentity();
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        qWarning("usage: build_manual SOURCE_FOLDER/ OUTPUT_FOLDER/ LANGUAGE...");
        return 2;
    }
    return compileHelpCollection(arguments.at(1), arguments.at(2), arguments.mid(3)) ? 0 : 1;
}
