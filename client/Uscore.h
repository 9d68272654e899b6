#pragma once

#include "platform/db/query.h"
#include "platform/ui/form.h"

#include <QPointer>

#include <memory>

class Ui_fmScore;

/// The score sheet. It counts what is in the database, over a connection of its own.
class TfmScore : public TForm
{
    Q_OBJECT

public:
    TfmScore();
    ~TfmScore() override;

private:
    void FormShow();
    void FormClose();

    const std::unique_ptr<Ui_fmScore> ui;
    TADOQuery ADO1;
};

extern QPointer<TfmScore> fmScore;
