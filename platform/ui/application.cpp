#include "platform/ui/application.h"

#include <QApplication>

TApplication *Application = nullptr;

TApplication::TApplication()
{
    Q_ASSERT(!Application);
    Application = this;
}

TApplication::~TApplication()
{
    // Newest first: a window may refer to whatever existed when it was created.
    while (!m_components.empty())
        m_components.pop_back();
    Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

int TApplication::Run()
{
    QObject::connect(m_mainForm, &TForm::closed, qApp, [] { QApplication::exit(EXIT_SUCCESS); });
    m_mainForm->Show();
    return QApplication::exec();
}
