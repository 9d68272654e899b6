#include "client/Uscore.h"
#include "ui_Uscore.h"

#include "client/paper.h"

using namespace Qt::StringLiterals;

QPointer<TfmScore> fmScore;

namespace {

/// One aggregate over the answered questions that meet the conditions.
struct Figure
{
    QLabel *label;
    QStringView aggregate;
    QStringView alias;
    QStringList conditions;

    QString sql() const
    {
        const QString where = (conditions + QStringList{paper::answered}).join(u" and ");
        return u"select %1 as %2 from testpaper where %3"_s.arg(aggregate, alias, where);
    }
};

QString marked(QChar mark)
{
    return u"right([result1],1)='%1'"_s.arg(mark);
}

Figure tally(QLabel *label, QStringView type, QChar mark)
{
    return {label, u"count(eqNo)", u"ss", {marked(mark), u"eQtype='%1'"_s.arg(type)}};
}

} // namespace

TfmScore::TfmScore()
    : TForm(nullptr, Qt::Dialog)
    , ui(std::make_unique<Ui_fmScore>())
    , ADO1(u"ADO1"_s, paper::connectionString, this)
{
    ui->setupUi(this);
    centreOnScreen(*this);
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
}

TfmScore::~TfmScore() = default;

void TfmScore::FormShow()
{
    using namespace paper;
    const Figure figures[] = {
        {ui->Label14, u"count(eqNo)", u"countsNo", {}},
        {ui->Label15, u"sum(eQfen)", u"sumeQfen", {marked(rightMark)}},
        tally(ui->Label6, singleChoice, rightMark),
        tally(ui->Label7, singleChoice, wrongMark),
        tally(ui->Label8, multipleChoice, rightMark),
        tally(ui->Label9, multipleChoice, wrongMark),
        tally(ui->Label10, trueFalse, rightMark),
        tally(ui->Label11, trueFalse, wrongMark),
    };

    for (const Figure &figure : figures) {
        ADO1.SetSQL(figure.sql());
        ADO1.Open();
        const QString value = ADO1.FieldByName(figure.alias).AsString();
        figure.label->setText(value.isEmpty() ? u"0"_s : value); // the sum of no rows is NULL
    }
}

void TfmScore::FormClose()
{
    ADO1.Close();
}
