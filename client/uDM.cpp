#include "client/uDM.h"

#include "client/Uexam.h"
#include "client/paper.h"

using namespace Qt::StringLiterals;

QPointer<TfmDM> fmDM;

TfmDM::TfmDM()
    : localds(u"localds"_s, paper::connectionString, this)
{
    setObjectName(u"fmDM"_s);
    localds.SetSQL(u"select * from testpaper"_s);
    localds.BeforeScroll = [this] { localDSBeforeScroll(); };
    localds.AfterScroll = [this] { localDSAfterScroll(); };
}

void TfmDM::PrepareTestPaper()
{
    localds.SetSQL(u"delete from testpaper"_s);
    localds.ExecSQL();

    const QString columns = u"eqno,eqname,eqtype,qa,qb,qc,qd,qe,qf,eqzy,eqclass,eqright,eqfen"_s;
    localds.SetSQL(u"insert into testpaper(%1) select %1 from examquestion"_s.arg(columns));
    localds.ExecSQL();
}

// Only the exam window opens and moves the query, so it exists whenever these two run.

void TfmDM::localDSBeforeScroll()
{
    fmexam->StoreTickedLetters();
}

void TfmDM::localDSAfterScroll()
{
    fmexam->showAnswerControls();
}
