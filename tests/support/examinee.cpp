#include "tests/support/examinee.h"

#include "client/uDM.h"
#include "client/uLogin.h"
#include "platform/ui/application.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <future>
#include <thread>

using namespace std::chrono_literals;

namespace {

QPoint pointer;            // in screen coordinates
QPointer<QWindow> grabber; // the window in which the button went down

[[noreturn]] void fail(const QString &problem)
{
    throw std::runtime_error(problem.toStdString());
}

QMessageBox *messageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

QWidget *frontWindow()
{
    if (messageBox())
        return messageBox();
    if (!TForm::focusedForm())
        fail("no window is open");
    return TForm::focusedForm();
}

/// Without a window manager, nobody else gives a window the focus back.
QWindow *raiseFrontWindow()
{
    examinee::act([] { frontWindow()->activateWindow(); });
    return examinee::look([] { return frontWindow()->windowHandle(); });
}

QTableView *list()
{
    return examinee::widget<QTableView>("DBGridEh1");
}

/// Runs the main block of the program, and goes on serving the script if that ends first.
std::optional<int> runProgram(const bool &scriptEnded)
{
    TApplication application;
    application.Initialize();
    application.CreateForm(fmDM);
    application.CreateForm(fmlogin);
    const int status = application.Run();
    if (scriptEnded)
        return {};
    QApplication::exec();
    return status;
}

} // namespace

void examinee::useOffscreenDisplay()
{
    // The plugin reads its options as Latin-1, so it gets the file under a name that is plain
    // ASCII.
    static QFile screen(SOURCE_DIR "/tests/support/screen.json");
    if (!screen.open(QIODevice::ReadOnly))
        fail("cannot read " + screen.fileName());
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=/proc/self/fd/" + QByteArray::number(screen.handle()));

    // It also warns of each thing that it cannot do.
    static const QtMessageHandler print = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });
}

std::optional<int> examinee::sit(const std::function<void()> &script)
{
    bool scriptEnded = false;
    auto outcome = std::async(std::launch::async, [&] {
        const auto leave = qScopeGuard([&] {
            QMetaObject::invokeMethod(qApp, [&] {
                scriptEnded = true;
                QApplication::exit();
            });
        });
        script();
        if (const QString unread = message(); !unread.isEmpty())
            fail("unread message: " + unread);
    });
    const auto status = runProgram(scriptEnded);
    outcome.get();
    return status;
}

void examinee::act(const std::function<void()> &work)
{
    // The work may open a modal window and so outlast this call: it gets copies, and the end is
    // told by the turns of whichever event loop runs.
    const auto idle = std::make_shared<std::promise<void>>();
    const auto error = std::make_shared<std::exception_ptr>();
    QMetaObject::invokeMethod(qApp, [work, idle, error] {
        auto *events = QAbstractEventDispatcher::instance();
        const auto watch = std::make_shared<QMetaObject::Connection>();
        *watch = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock,
                                  [events, watch, idle, turns = 4]() mutable {
                                      events->wakeUp();
                                      if (--turns == 0) {
                                          idle->set_value();
                                          QObject::disconnect(*watch);
                                      }
                                  });
        try {
            work();
        } catch (...) {
            *error = std::current_exception();
        }
    });
    idle->get_future().wait();
    if (*error)
        std::rethrow_exception(*error);
}

void examinee::waitUntil(const std::function<bool()> &condition)
{
    for (const QDeadlineTimer patience(20s); !condition(); std::this_thread::sleep_for(5ms)) {
        if (patience.hasExpired())
            fail("waited in vain");
    }
}

QWidget *examinee::findWidget(const QString &name)
{
    if (messageBox())
        fail("a message is in front of " + name + ": " + messageBox()->text());
    QWidget *form = frontWindow();
    QWidget *found = form->objectName() == name ? form : form->findChild<QWidget *>(name);
    if (!found)
        fail(form->objectName() + " has no " + name);
    return found;
}

examinee::Spot examinee::centreOf(const QString &name)
{
    return [name] {
        const QWidget *target = widget(name);
        if (!target->isVisible())
            fail(name + " is hidden");
        return target->mapToGlobal(target->rect().center());
    };
}

examinee::Spot examinee::listRow(int row)
{
    return [row] {
        const QPoint cell = list()->visualRect(list()->model()->index(row - 1, 1)).center();
        if (list()->indexAt(cell).row() != row - 1 || !list()->viewport()->rect().contains(cell))
            fail(QString("row %1 is not in view").arg(row));
        return list()->viewport()->mapToGlobal(cell);
    };
}

examinee::Spot examinee::listTitle()
{
    return [] { return list()->horizontalHeader()->mapToGlobal(QPoint(20, 10)); };
}

examinee::Spot examinee::listScrollBar(int y)
{
    return [y] {
        const QScrollBar *bar = list()->verticalScrollBar();
        return bar->mapToGlobal(QPoint(bar->width() / 2, y < 0 ? bar->height() + y : y));
    };
}

void examinee::pressMouse(const Spot &spot, Qt::MouseButton button)
{
    QWindow *window = raiseFrontWindow();
    act([=] {
        pointer = spot();
        grabber = window;
        QTest::mousePress(window, button, {}, window->mapFromGlobal(pointer));
    });
}

void examinee::moveMouse(const Spot &spot)
{
    act([=] {
        pointer = spot();
        QTest::mouseMove(grabber, grabber->mapFromGlobal(pointer));
    });
}

void examinee::releaseMouse(Qt::MouseButton button)
{
    act([=] { QTest::mouseRelease(grabber, button, {}, grabber->mapFromGlobal(pointer)); });
}

void examinee::loseRelease()
{
    struct Thief : QObject
    {
        bool eventFilter(QObject *, QEvent *event) override
        {
            return event->type() == QEvent::MouseButtonRelease;
        }
    };
    act([] {
        Thief thief;
        qApp->installEventFilter(&thief);
        QTest::mouseRelease(grabber, Qt::LeftButton, {}, grabber->mapFromGlobal(pointer));
    });
}

void examinee::click(const Spot &spot, Qt::MouseButton button)
{
    pressMouse(spot, button);
    releaseMouse(button);
}

void examinee::click(const QString &name)
{
    click(centreOf(name));
}

void examinee::clickBehind(const QString &form, const QString &name)
{
    act([=] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == form && window->isVisible()) {
                const auto *target = window->findChild<QWidget *>(name);
                return QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                                         target->mapTo(window, target->rect().center()));
            }
        }
        fail(form + " is not open");
    });
}

void examinee::turnWheel(const Spot &spot, int notchesDown)
{
    QWindow *window = raiseFrontWindow();
    act([=] {
        const QPoint angle(0, -notchesDown * QWheelEvent::DefaultDeltasPerStep);
        QWheelEvent event(window->mapFromGlobal(spot()), spot(), {}, angle, {}, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &event);
    });
}

void examinee::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    act([=, window = raiseFrontWindow()] { QTest::keyClick(window, key, modifiers); });
}

void examinee::type(const QByteArray &ascii)
{
    act([=, window = raiseFrontWindow()] {
        for (const char character : ascii)
            QTest::keyClick(window, character);
    });
}

void examinee::closeWindow()
{
    act([] { frontWindow()->windowHandle()->close(); });
}

QString examinee::message()
{
    return look([] { return messageBox() ? messageBox()->text() : QString(); });
}

QString examinee::dismiss(QMessageBox::StandardButton button)
{
    QString shown = message();
    click([button] {
        const QAbstractButton *target = messageBox() ? messageBox()->button(button) : nullptr;
        if (!target)
            fail("no message box offers that button");
        return target->mapToGlobal(target->rect().center());
    });
    return shown;
}

QString examinee::text(const QString &name)
{
    return look([&] {
        const auto *memo = qobject_cast<QTextEdit *>(widget(name));
        return memo ? memo->toPlainText() : widget(name)->property("text").toString();
    });
}

bool examinee::isVisible(const QString &name)
{
    return look([&] { return widget(name)->isVisible(); });
}

bool examinee::isEnabled(const QString &name)
{
    return look([&] { return widget(name)->isEnabled(); });
}

QString examinee::focusedControl()
{
    return look([] {
        const QWidget *focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    });
}

QString examinee::focusedForm()
{
    return look([] { return TForm::focusedForm() ? TForm::focusedForm()->objectName() : ""; });
}
