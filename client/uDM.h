#pragma once

#include "platform/db/query.h"

#include <QPointer>

/// The data module: the query that carries the paper. Creating it touches no database.
class TfmDM : public QObject
{
    Q_OBJECT

public:
    TfmDM();

    /// Replaces the paper, answers and all, by a copy of the whole bank. Leaves localds closed.
    void PrepareTestPaper();

    TADOQuery localds;

private:
    void localDSBeforeScroll();
    void localDSAfterScroll();
};

extern QPointer<TfmDM> fmDM;
