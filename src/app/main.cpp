/*
 * Starts the program: services, identity and settings come first, then the application object, the
 * check for a running instance, and finally the language, the style and the main window.
 */
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "swf/SwfCompiler.h"
#include "widgets/ModalRunner.h"
#include "app/ProgramServices.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    installProgramServices();
    setApplicationIdentity();
    prepareApplicationSettings();
    // Read before the application object exists and applied only after it, by chooseWidgetStyle().
    const QString storedStyle = ApplicationSettings::instance()->getApplicationStyle();

    Application app(QStringLiteral("/application.") + QCoreApplication::applicationName(), argc, argv);
    initApplicationPaths();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/quorva_app.png")));

    // A delivered message means another instance is listening, so this one tells the user and ends
    // before it listens itself.
    if (app.sendMessage(Application::launchMessage(), 5000)) {
        ModalRunner::message(QMessageBox::Information, nullptr, QString(),
                             QCoreApplication::translate("MainWindow", "application already started"));
        return 0;
    }
    app.listen();
    // The XML libraries and their extension modules are set up on the main thread,
    // before a generation run compiles in its worker.
    SwfCompiler::instance();
    installInterfaceLanguage();
    chooseWidgetStyle(storedStyle);

    MainWindow window;
    window.show();
    return app.exec();
}
