#pragma once

#include <QWidget>

#include <functional>

/// A window of the application.
///
/// Forms work out which of them is the focused one from their own showing and closing, never from
/// the window system. So returning from another program or from a message box is no activation.
class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(QWidget *owner = nullptr, Qt::WindowFlags flags = Qt::Window);
    ~TForm() override;

    /// The form that was shown last and is still open, if any.
    static TForm *focusedForm();

    /// Errors in OnShow and OnActivate are reported, and the form opens all the same.
    void Show();
    /// Like Show(), but blocks the other windows and returns once the form is closed.
    void ShowModal();
    /// Paints a form that has just been shown, for a caller that is about to keep the thread busy.
    void Update();
    /// Hides the form. If it held the focus and was not modal, the form below is activated within
    /// this call. Errors in the handlers reach the caller.
    void Close();

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

    std::function<void()> OnShow;     ///< before the form becomes visible
    std::function<void()> OnActivate; ///< after OnShow, and when a non-modal form above it closes
    std::function<void()> OnClose;    ///< may refuse with Abort()
};

void centreOnScreen(QWidget &window);
