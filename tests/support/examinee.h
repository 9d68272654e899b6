#pragma once

#include <QMessageBox>

#include <functional>
#include <optional>

/// Uses the program as a person does: by mouse and keys, and by reading the screen.
///
/// The program nests an event loop for every modal window, so the examinee's script runs on a
/// thread of its own and can be written from top to bottom. Each action hands its input to the
/// window system's side of Qt, where modal windows and disabled panels block it as they would a
/// person's, and returns once the program waits for more. What a person could not do or see throws.
///
/// Widgets are named by objectName, and looked for in the focused form.
namespace examinee {

/// Call before the QApplication is created.
void useOffscreenDisplay();

/// Runs the program while \a script uses it. Returns its exit status, or nothing if it was still
/// running when the script ended. A message box that the script left unread is an error.
std::optional<int> sit(const std::function<void()> &script);

/// Runs \a work on the program's thread and waits until the program is idle.
void act(const std::function<void()> &work);

/// Evaluates \a reader on the program's thread.
template <typename Reader>
auto look(Reader reader)
{
    decltype(reader()) seen{};
    act([&] { seen = reader(); });
    return seen;
}

void waitUntil(const std::function<bool()> &condition);

/// Only within act() and look().
QWidget *findWidget(const QString &name);

template <typename Widget = QWidget>
Widget *widget(const QString &name)
{
    return &dynamic_cast<Widget &>(*findWidget(name));
}

/// A point on the screen, worked out on the program's thread.
using Spot = std::function<QPoint()>;
Spot centreOf(const QString &name);
Spot listRow(int row); ///< counts from 1
Spot listTitle();
/// A point on the list's scroll bar, \a y pixels from its top or, if negative, from its bottom.
Spot listScrollBar(int y);

void pressMouse(const Spot &spot, Qt::MouseButton button = Qt::LeftButton);
void moveMouse(const Spot &spot);
void releaseMouse(Qt::MouseButton button = Qt::LeftButton);
/// Lets go of the left button without any window hearing of it.
void loseRelease();
void click(const Spot &spot, Qt::MouseButton button = Qt::LeftButton);
void click(const QString &name);
/// Clicks a control of an open \a form that is not the focused one.
void clickBehind(const QString &form, const QString &name);
void turnWheel(const Spot &spot, int notchesDown);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QByteArray &ascii);
void closeWindow();

/// The text of the message box on the screen, or an empty text if there is none.
QString message();
/// Clicks a button of the message box, and returns the box's text.
QString dismiss(QMessageBox::StandardButton button = QMessageBox::Ok);

QString text(const QString &name);
bool isVisible(const QString &name);
bool isEnabled(const QString &name);
QString focusedControl();
QString focusedForm();

} // namespace examinee
