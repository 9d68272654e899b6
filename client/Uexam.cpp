#include "client/Uexam.h"
#include "ui_Uexam.h"

#include "client/Uscore.h"
#include "client/paper.h"
#include "client/uDM.h"
#include "client/uLogin.h"
#include "client/waiting.h"
#include "platform/db/datasource.h"
#include "platform/ui/application.h"
#include "platform/ui/buttongroup.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/timer.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QPointer<Tfmexam> fmexam;
qint32 ExamMinutes = 0;

namespace {

constexpr int optionCount = 6;
constexpr QStringView optionFields[optionCount] = {u"QA", u"QB", u"QC", u"QD", u"QE", u"QF"};

/// How many controls of each kind a question type shows, counting from option A.
struct AnswerControls
{
    QStringView type;
    int boxes;
    int buttons;
    int texts;
    QStringView captions; ///< of the first buttons, a character each; a caption is the answer
};

constexpr AnswerControls answerControls[] = {
    {paper::singleChoice, 0, 4, 4, u"AB"},
    {paper::trueFalse, 0, 2, 0, u"对错"},
    {paper::multipleChoice, 6, 0, 6, u""},
};

/// The user's short date and long time, less the time zone that Qt puts into the latter.
QString dateTimeText(const QDateTime &moment)
{
    static const QRegularExpression timeZone(uR"([(\[]?\bt+\b[)\]]?)"_s);
    const QLocale locale;
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(timeZone).trimmed();
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' '
           + locale.toString(moment.time(), timeFormat);
}

void keepPlaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

// The window's definition

Tfmexam::Tfmexam()
    : ui(std::make_unique<Ui_fmexam>())
    , localds(fmDM->localds)
    , DS1(new TDataSource(u"DS1"_s, localds, this))
    , Timer1(new TTimer(u"Timer1"_s, 500ms, this))
    , Timer2(new TTimer(u"Timer2"_s, 1s, this))
    , Timer3(new TTimer(u"Timer3"_s, 1min, this))
{
    setUpComponents();
    bindHandlers();
    FormCreate();
}

Tfmexam::~Tfmexam() = default;

void Tfmexam::setUpComponents()
{
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    ui->Splitter2->setPanel(ui->Panel2);

    answerButtons = {ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3,
                     ui->SpeedButton4, ui->SpeedButton5, ui->SpeedButton6};
    choiceBoxes = {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3,
                   ui->CheckBox4, ui->CheckBox5, ui->CheckBox6};
    optionTexts = {ui->Memo2, ui->Memo3, ui->Memo4, ui->Memo5, ui->Memo6, ui->Memo7};
    groupAllowingAllUp(answerButtons);
    std::ranges::for_each(answerButtons, keepPlaceWhenHidden);
    std::ranges::for_each(optionTexts, keepPlaceWhenHidden);

    const QList<TDBGridEh::Column> columns = {
        {u"eQNo"_s, u"编号"_s, 48}, {u"eQType"_s, u"题型"_s, 65}, {u"result1"_s, u"答题1"_s, 80},
        {u"result2"_s, u"答题2"_s}, {u"result3"_s, u"答题3"_s},   {u"result4"_s, u"答题4"_s},
    };
    ui->DBGridEh1->bind(DS1, columns);
    ui->DBEdit1->bind(DS1, u"eQright"_s);
}

void Tfmexam::bindHandlers()
{
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };

    const auto on = [this](auto *sender, auto signal, auto handler, auto... arguments) {
        connect(sender, signal, this, guarded(handler, this, arguments...));
    };
    const auto clicked = &QAbstractButton::clicked;
    on(ui->BitBtn1, clicked, &Tfmexam::BitBtn1Click);
    on(ui->BitBtn2, clicked, &Tfmexam::BitBtn2Click);
    on(ui->BitBtn3, clicked, &Tfmexam::BitBtn3Click);
    on(ui->BitBtn4, clicked, &Tfmexam::BitBtn4Click);
    on(ui->BitBtn5, clicked, &Tfmexam::BitBtn5Click);
    on(ui->BitBtn6, clicked, &Tfmexam::BitBtn6Click);
    on(ui->SpeedButton1, clicked, &Tfmexam::SpeedButton1Click, ui->SpeedButton1);
    on(ui->SpeedButton2, clicked, &Tfmexam::SpeedButton2Click, ui->SpeedButton2);
    on(ui->SpeedButton3, clicked, &Tfmexam::SpeedButton3Click, ui->SpeedButton3);
    on(ui->SpeedButton4, clicked, &Tfmexam::SpeedButton4Click, ui->SpeedButton4);
    on(ui->SpeedButton5, clicked, &Tfmexam::SpeedButton2Click, ui->SpeedButton5);
    on(ui->SpeedButton6, clicked, &Tfmexam::SpeedButton4Click, ui->SpeedButton6);
    on(ui->DBGridEh1, &TDBGridEh::OnMouseDown, &Tfmexam::DBGridEh1MouseDown);
    on(ui->DBGridEh1, &TDBGridEh::OnMouseUp, &Tfmexam::DBGridEh1MouseUp);
    on(ui->DBGridEh1, &TDBGridEh::OnNavigate, &Tfmexam::DBGridEh1Navigate);
    on(Timer1, &TTimer::timeout, &Tfmexam::Timer1Timer);
    on(Timer2, &TTimer::timeout, &Tfmexam::Timer2Timer);
}

// The window's life

void Tfmexam::FormCreate()
{
    FSubmitted = false;
}

void Tfmexam::FormShow()
{
    ui->Label7->setText(fmlogin->ticketNumber());
    ui->Label13->setText(fmlogin->examineeName());
}

void Tfmexam::FormActivate()
{
    if (!FSubmitted)
        fmDM->PrepareTestPaper();
    openPaper(u"select * from testpaper  "_s + paper::order);
}

void Tfmexam::FormClose()
{
    // Demanding a hand-in that cannot succeed would keep the window open for ever.
    if (FSubmitted || FHandInFailed || !localds.Active())
        return;
    ShowMessage(u"请点击右下角 [交卷] 按钮再关闭系统!!"_s);
    Abort();
}

void Tfmexam::BitBtn4Click()
{
    // After a failed activation the table may still hold an earlier sitting, marks and all.
    if (!localds.Active())
        FormActivate();

    ui->BitBtn4->setEnabled(false); // first, so that its focus passes to no other control
    ui->DBGridEh1->setEnabled(true);
    Timer1->SetEnabled(true);
    ui->Panel2->setEnabled(true);
    ui->Panel3->setEnabled(true);
    ui->Panel4->setButtonsStayLit(true); // or they would flash at every answer
    ui->Label14->setText(dateTimeText(QDateTime::currentDateTime()));
    ui->Label16->setText(u"%1分钟"_s.arg(ExamMinutes));

    openPaper(u"select * from testpaper "_s + paper::order);
    localds.First();
    ui->Label17->setText(QString::number(localds.RecordCount()));
    reopenPaper();
    ShowQuestion();
}

// The paper query

QString Tfmexam::field(QStringView name) const
{
    return localds.FieldByName(name).AsString();
}

void Tfmexam::openPaper(const QString &sql)
{
    localds.SetSQL(sql);
    localds.Open();
}

void Tfmexam::reopenPaper()
{
    localds.Close();
    localds.Open();
}

/// If the write fails, \a text stays pending: a newer answer replaces it, and any move posts it.
void Tfmexam::writeResult(const QString &text)
{
    localds.Edit();
    localds.FieldByName(u"result1").SetAsString(text);
    localds.Post();
}

void Tfmexam::ShowQuestion()
{
    ui->Memo1->setPlainText(field(u"eQName"));
    for (int i = 0; i < optionCount; ++i)
        optionTexts[i]->setPlainText(field(optionFields[i]));
    ui->Label20->setText(field(u"sno"));
    ui->Label21->setText(u"%1 (本小题%2分)"_s.arg(field(u"eQtype"), field(u"eQfen")));

    const QString answer = field(u"result1");
    ui->Label9->setText(answer);
    const bool showsKey = FSubmitted && !answer.isEmpty();
    ui->Label19->setVisible(showsKey);
    ui->DBEdit1->setVisible(showsKey);
}

void Tfmexam::showAnswerControls()
{
    const QString type = field(u"eQtype");
    const auto *controls = std::ranges::find(answerControls, type, &AnswerControls::type);
    if (controls == std::end(answerControls))
        return;

    for (int i = 0; i < optionCount; ++i) {
        choiceBoxes[i]->setVisible(i < controls->boxes);
        answerButtons[i]->setVisible(i < controls->buttons);
        optionTexts[i]->setVisible(i < controls->texts);
        if (i < controls->captions.size())
            answerButtons[i]->setText(controls->captions[i]);
    }
    if (type == paper::multipleChoice)
        GatherTickedLetters(); // no tick is carried over from another question
}

// Answering

void Tfmexam::SpeedButton1Click(const QAbstractButton *Sender)
{
    SaveAnswer(Sender->text());
}

void Tfmexam::SpeedButton2Click(const QAbstractButton *Sender)
{
    SaveAnswer(Sender->text());
}

void Tfmexam::SpeedButton3Click(const QAbstractButton *Sender)
{
    SaveAnswer(Sender->text());
}

void Tfmexam::SpeedButton4Click(const QAbstractButton *Sender)
{
    SaveAnswer(Sender->text());
}

void Tfmexam::SaveAnswer(const QString &answer)
{
    if (takesAnswers()) {
        writeResult(answer);
        ui->Label9->setText(answer);
        localds.Next();
        ShowQuestion();
    }
    // The second half of a double click must not answer the next question.
    ui->Panel3->setEnabled(false);
    Timer1->SetEnabled(true);
}

void Tfmexam::Timer1Timer()
{
    ui->Panel3->setEnabled(true);
    Timer1->SetEnabled(false);
}

/// Unticks the boxes and returns their letters, which the answer label shows if there are any.
QString Tfmexam::GatherTickedLetters()
{
    QString letters;
    for (QCheckBox *box : std::as_const(choiceBoxes)) {
        if (box->isChecked()) {
            letters += box->text();
            box->setChecked(false);
            ui->Label9->setText(letters);
        }
    }
    return letters;
}

void Tfmexam::StoreTickedLetters()
{
    if (field(u"eQtype") != paper::multipleChoice)
        return;
    const QString letters = GatherTickedLetters();
    if (letters.isEmpty())
        return;
    if (takesAnswers())
        writeResult(letters);
    ShowQuestion();
}

bool Tfmexam::takesAnswers() const
{
    // Eof is also set while the last question is on screen, so ask for a row instead.
    return !FSubmitted && localds.HasCurrentRow();
}

// Moving through the paper

void Tfmexam::BitBtn1Click()
{
    if (localds.State() != TDataSetState::Browse)
        localds.Post();
    if (!localds.Bof())
        localds.First();
    ShowQuestion();
}

void Tfmexam::BitBtn2Click()
{
    step(&TADOQuery::Prior);
}

void Tfmexam::BitBtn3Click()
{
    step(&TADOQuery::Next);
}

void Tfmexam::BitBtn5Click()
{
    if (localds.State() != TDataSetState::Browse)
        localds.Post();
    if (!localds.Eof())
        localds.Last();
    ShowQuestion();
}

/// Stores what the answer label shows and moves by one question. A multiple-choice question is left
/// only with an answer, and a question of unknown type not at all.
void Tfmexam::step(void (TADOQuery::*advance)())
{
    const QString type = field(u"eQtype");
    if (type == paper::multipleChoice)
        GatherTickedLetters();
    const QString answer = ui->Label9->text();

    if (type == paper::singleChoice || type == paper::trueFalse) {
        const bool browsing = localds.State() == TDataSetState::Browse;
        if (takesAnswers() && browsing && !localds.Eof() && !answer.isEmpty())
            writeResult(answer);
        (localds.*advance)();
    } else if (type == paper::multipleChoice && !answer.isEmpty()) {
        if (takesAnswers())
            writeResult(answer);
        (localds.*advance)();
    }
    ShowQuestion();
}

void Tfmexam::DBGridEh1MouseDown()
{
    StoreTickedLetters();
}

void Tfmexam::DBGridEh1MouseUp()
{
    ShowQuestion();
}

void Tfmexam::DBGridEh1Navigate()
{
    ShowQuestion();
}

// Handing in

void Tfmexam::BitBtn6Click()
{
    try {
        if (!confirmHandIn())
            return;
        FSubmitted = true;
        dropUnansweredLastQuestion();
        gradePaper();
        showScore();
        enterReview();
    } catch (...) {
        FHandInFailed = true;
        throw;
    }
}

bool Tfmexam::confirmHandIn()
{
    localds.Open(); // an earlier error may have left the paper closed
    localds.Last(); // stores what is ticked or pending
    ShowQuestion();
    return MessageDlg(u"你确认要交卷吗？确认请点击Yes,否则请点No"_s) == QMessageBox::Yes;
}

void Tfmexam::dropUnansweredLastQuestion()
{
    if (FLastQuestionDropped || !field(u"result1").isEmpty())
        return;
    localds.Delete();
    FLastQuestionDropped = true;
    ShowQuestion();
}

void Tfmexam::gradePaper()
{
    TfmWaiting waiting(this);
    fmWaiting = &waiting;
    waiting.Show();
    waiting.Update();

    // Closing the waiting window activates this one, which opens the whole paper again.
    const auto returnToPaper = [&] {
        waiting.Close();
        ShowQuestion();
    };
    try {
        markAnswers();
    } catch (...) {
        returnToPaper();
        throw;
    }
    returnToPaper();
}

void Tfmexam::markAnswers()
{
    openPaper(u"select * from testpaper where %1 %2"_s.arg(paper::answered, paper::order));
    for (; !localds.Eof(); localds.Next()) {
        const QString answer = field(u"result1");
        if (!paper::isGraded(answer)) // by a hand-in that failed part-way
            writeResult(paper::graded(answer, field(u"eQright")));
    }
    // Every mark is stored by now. The second opening finds no change, and reuses the first's rows.
    reopenPaper();
    reopenPaper();
}

void Tfmexam::showScore()
{
    if (!fmScore)
        Application->CreateForm(fmScore);
    fmScore->ShowModal();
    // This move stores nothing and is never seen: the review opens on the first question.
    if (!localds.Eof())
        localds.Next();
}

void Tfmexam::enterReview()
{
    Timer1->SetEnabled(false); // its tick would unlock the panel
    ui->Panel3->setEnabled(false);
    ui->Panel4->setEnabled(false);
    ui->Panel4->setButtonsStayLit(false);
    for (TMemo *memo : ui->Panel3->findChildren<TMemo *>())
        memo->setShrinksToFit(true);

    reopenPaper();
    ShowQuestion();
    Timer2->SetEnabled(true);
}

void Tfmexam::Timer2Timer()
{
    Timer2->SetEnabled(false); // first, or an error would come back every second
    reopenPaper();
    ShowQuestion();
}
