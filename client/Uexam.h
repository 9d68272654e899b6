#pragma once

#include "platform/ui/form.h"

#include <QPointer>

#include <memory>

class QAbstractButton;
class QCheckBox;
class TADOQuery;
class TDataSource;
class TMemo;
class TTimer;
class Ui_fmexam;

/// The exam window: the paper is taken, handed in and reviewed here.
///
/// An answer always goes to the current row of the paper query. So whatever moves or reopens that
/// query ends with ShowQuestion(), before the examinee can answer again.
class Tfmexam : public TForm
{
    Q_OBJECT

public:
    Tfmexam();
    ~Tfmexam() override;

    /// Makes the ticked boxes, if any, the answer to the current multiple-choice question.
    void StoreTickedLetters();
    /// Switches the buttons, check boxes and option texts to the current question's type.
    void showAnswerControls();

private:
    // The window's definition, as far as Uexam.ui cannot give it
    void setUpComponents();
    void bindHandlers();

    // The window's life
    void FormCreate();
    void FormShow();     // takes the examinee's details from the login window
    void FormActivate(); // makes a new paper unless this one is submitted, and opens it
    void FormClose();    // refuses while there is a paper to hand in
    void BitBtn4Click(); // starts the exam

    // The paper query
    QString field(QStringView name) const;
    void openPaper(const QString &sql);
    void reopenPaper();
    void writeResult(const QString &text);
    void ShowQuestion();

    // Answering
    void SpeedButton1Click(const QAbstractButton *Sender);
    void SpeedButton2Click(const QAbstractButton *Sender);
    void SpeedButton3Click(const QAbstractButton *Sender);
    void SpeedButton4Click(const QAbstractButton *Sender);
    void SaveAnswer(const QString &answer); // stores, moves on and locks the panel
    void Timer1Timer();                     // unlocks it
    QString GatherTickedLetters();
    bool takesAnswers() const;

    // Moving through the paper
    void BitBtn1Click(); // first
    void BitBtn2Click(); // previous
    void BitBtn3Click(); // next
    void BitBtn5Click(); // last
    void step(void (TADOQuery::*advance)());
    void DBGridEh1MouseDown();
    void DBGridEh1MouseUp();
    void DBGridEh1Navigate(); // keys, wheel and scroll bar

    // Handing in
    void BitBtn6Click();
    bool confirmHandIn();
    void dropUnansweredLastQuestion();
    void gradePaper();
    void markAnswers();
    void showScore();
    void enterReview();
    void Timer2Timer(); // reads the paper once more, a second into the review

    const std::unique_ptr<Ui_fmexam> ui;
    TADOQuery &localds;
    TDataSource *const DS1;
    TTimer *const Timer1;
    TTimer *const Timer2;
    TTimer *const Timer3; ///< idle for as long as the exam has no time limit

    // Options A to F
    QList<QAbstractButton *> answerButtons;
    QList<QCheckBox *> choiceBoxes;
    QList<TMemo *> optionTexts;

    bool FSubmitted;                   ///< from the examinee's Yes on
    bool FHandInFailed = false;        ///< a hand-in has ended in an error
    bool FLastQuestionDropped = false; ///< so that a repeated hand-in drops no other
};

extern QPointer<Tfmexam> fmexam;

/// Shown as the remaining time at the start. Nothing sets it, and nothing counts down.
extern qint32 ExamMinutes;
