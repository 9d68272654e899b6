#include "platform/ui/dialogs.h"

#include "platform/ui/form.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class MessageBox : public QMessageBox
{
public:
    MessageBox(Icon icon, const QString &title, const QString &text)
        : QMessageBox(icon, title, text, NoButton, TForm::focusedForm())
    {
        setTextFormat(Qt::PlainText);
    }

    /// Qt's own captions follow the locale, and the text may name the buttons.
    void offer(StandardButton answer, const QString &caption)
    {
        QPushButton *offered = addButton(answer);
        offered->setText(caption);
        offered->setIcon({});
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // settles the size
        centreOnScreen(*this);
    }
};

void notify(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    MessageBox box(icon, title, text);
    box.offer(QMessageBox::Ok, u"确定"_s);
    box.exec();
}

} // namespace

void ShowMessage(const QString &text)
{
    notify(QMessageBox::Information, u"提示"_s, text);
}

void ShowError(const QString &text)
{
    notify(QMessageBox::Critical, u"错误"_s, text);
}

QMessageBox::StandardButton MessageDlg(const QString &text)
{
    MessageBox box(QMessageBox::Question, u"确认"_s, text);
    box.offer(QMessageBox::Yes, u"&Yes"_s);
    box.offer(QMessageBox::No, u"&No"_s);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::No;
}
