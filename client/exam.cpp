#include "client/uDM.h"
#include "client/uLogin.h"
#include "platform/ui/application.h"

#include <QApplication>

int main(int, char *argv[])
{
    int programNameOnly = 1; // there is no command line, not even Qt's
    const QApplication qt(programNameOnly, argv);

    TApplication application;
    application.Initialize();
    application.CreateForm(fmDM);
    application.CreateForm(fmlogin);
    return application.Run();
}
