#pragma once

#include "platform/ui/form.h"

#include <QPointer>

#include <memory>

class Ui_fmlogin;

/// The login window, and the main form. This is the practice edition: any input is accepted.
class Tfmlogin : public TForm
{
    Q_OBJECT

public:
    Tfmlogin();
    ~Tfmlogin() override;

    QString ticketNumber() const;
    QString examineeName() const;

private:
    void BitBtn1Click(); // OK: the whole exam takes place within this call
    void BitBtn2Click(); // Cancel

    // Enter in an edit passes the focus on.
    void Edit1KeyPress();
    void Edit2KeyPress();

    const std::unique_ptr<Ui_fmlogin> ui;
};

extern QPointer<Tfmlogin> fmlogin;
