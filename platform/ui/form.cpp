#include "platform/ui/form.h"

#include "platform/ui/dispatch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>

#include <vector>

using namespace std::chrono_literals;

namespace {

/// The open forms, the focused one last.
std::vector<TForm *> openForms;

} // namespace

TForm::TForm(QWidget *owner, Qt::WindowFlags flags)
    : QWidget(owner, flags)
{
}

TForm::~TForm()
{
    std::erase(openForms, this);
}

TForm *TForm::focusedForm()
{
    return openForms.empty() ? nullptr : openForms.back();
}

void TForm::Show()
{
    if (OnShow)
        dispatch(OnShow);

    // The window manager keeps a dialog above the window that it belongs to.
    if (windowType() == Qt::Dialog && focusedForm()) {
        create();
        windowHandle()->setTransientParent(focusedForm()->windowHandle());
    }
    openForms.push_back(this);
    show();

    if (OnActivate)
        dispatch(OnActivate);
}

void TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    Show();

    QEventLoop loop;
    connect(this, &TForm::closed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

void TForm::Update()
{
    // Nothing can be painted until the window system has put the window up. It never does so on
    // another virtual desktop, hence the limit.
    const QDeadlineTimer limit(1s);
    while (!windowHandle()->isExposed() && !limit.hasExpired()) {
        QThread::msleep(1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // sends the picture off
}

void TForm::Close()
{
    if (OnClose)
        OnClose();

    const bool passesFocusOn = focusedForm() == this && !isModal();
    std::erase(openForms, this);
    hide();
    emit closed();

    if (TForm *below = focusedForm(); passesFocusOn && below && below->OnActivate)
        below->OnActivate();
}

void TForm::closeEvent(QCloseEvent *event)
{
    event->setAccepted(dispatch([this] { Close(); }));
}

void centreOnScreen(QWidget &window)
{
    const QScreen *screen = TForm::focusedForm() ? TForm::focusedForm()->screen() : window.screen();
    window.move(screen->availableGeometry().center() - window.rect().center());
}
