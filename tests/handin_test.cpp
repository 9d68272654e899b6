#include "tests/testing.h"

#include "client/Uexam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QThread>
#include <QTimer>

namespace {

using HandIn = InSandbox;

/// Answered, points, then right and wrong for each type.
QString scoreSheet()
{
    QStringList figures;
    for (const int label : {14, 15, 6, 7, 8, 9, 10, 11})
        figures += text(QString("Label%1").arg(label));
    return figures.join(' ');
}

/// The question with its answer and, if shown, the correct one.
QString reviewed()
{
    EXPECT_EQ(isVisible("Label19"), isVisible("DBEdit1"));
    return question() + "|" + answerLabel() + "|" + (isVisible("DBEdit1") ? text("DBEdit1") : "");
}

/// Notes what is in the database when the waiting window's text is first painted.
class WaitingWatch : public QObject
{
public:
    WaitingWatch() { qApp->installEventFilter(this); }
    QString storedWhenPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->property("text") == "请稍候........"
            && storedWhenPainted.isEmpty())
            storedWhenPainted = stored();
        return false;
    }
};

TEST_F(HandIn, GradesScoresAndReviewsThePaper)
{
    fillBank("SSSMMMTTS");
    sql("update examquestion set eqright = ' B ' || char(9), eqfen = 0.1 where eqno = 1;"
        "update examquestion set eqfen = 0.2 where eqno = 4;"
        "update examquestion set eqright = 'CA' where eqno = 5;"
        "update examquestion set eqright = null where eqno = 6");
    WaitingWatch waiting;
    const auto status = takeExam([] {
        answer('B');
        answer('C');
        click(nextButton);
        for (int i = 0; i < 3; ++i) {
            tick("CA");
            click(nextButton);
        }
        answer('A');
        answer('A');

        handIn();
        EXPECT_EQ(scoreSheet(), "7 4.3 1 1 1 2 2 0");
        closeWindow();
        EXPECT_EQ(listed(), "B √,C ×,-,AC √,AC ×,AC ×,对 √,对 √");
        EXPECT_EQ(reviewed(), "题1|B √| B \t");

        // The paper is read once more a second later, and goes back to its first question.
        click(listRow(4));
        waitUntil(
            [] { return look([] { return !fmexam->findChild<QTimer *>("Timer2")->isActive(); }); });
        EXPECT_EQ(reviewed(), "题1|B √| B \t");

        click(listRow(3));
        EXPECT_EQ(reviewed(), "题3||");
        pressKey(Qt::Key_Up);
        for (const QString &button : {QString("SpeedButton2"), nextButton, handInButton})
            click(button);
        EXPECT_EQ(reviewed(), "题2|C ×|B");
        EXPECT_EQ(stored(), listed());
        closeWindow();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(waiting.storedWhenPainted, "B,C,-,AC,AC,AC,对,对");
}

TEST_F(HandIn, OnlyTheWholeKeyIsRightAndEachTypeCountsItsWrongAnswers)
{
    fillBank("MMMTTT");
    takeExam([] {
        for (const char *letters : {"A", "ACD", "C"}) {
            tick(letters);
            click(nextButton);
        }
        for (const char letter : {'B', 'A', 'B'})
            answer(letter);
        handIn();
        EXPECT_EQ(stored(), "A ×,ACD ×,C ×,错 ×,对 √,错 ×");
        EXPECT_EQ(scoreSheet(), "6 2 0 0 0 3 1 2");
    });
}

TEST_F(HandIn, DecliningLeavesTheLastQuestionToBeAnswered)
{
    fillBank("SM");
    takeExam([] {
        click(handInButton);
        const auto captions = look([] {
            QStringList all;
            for (auto *button :
                 QApplication::activeModalWidget()->findChildren<QAbstractButton *>())
                all += button->text().remove('&');
            return all;
        });
        EXPECT_THAT(captions, testing::UnorderedElementsAre("Yes", "No"));
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(question(), "题2");
        closeWindow();
        EXPECT_THAT(dismiss(), Mentions("[交卷]"));

        tick("F");
        click(handInButton);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(scoreSheet(), "1 0 0 0 0 1 0 0");
        EXPECT_EQ(stored(), "-,F ×");
    });
}

TEST_F(HandIn, ReviewStaysLockedAfterAHandInRightAtTheStart)
{
    fillBank("SS");
    takeExam([] {
        handIn();
        EXPECT_EQ(scoreSheet(), "0 0 0 0 0 0 0 0");
        closeWindow();
        QThread::msleep(600); // the start's timer would have ticked by now
        EXPECT_FALSE(isEnabled("Panel3"));
    });
}

TEST_F(HandIn, CanBeRepeatedAfterAnErrorAndNothingChangesInBetween)
{
    fillBank("SSMSSS");
    takeExam([] {
        answer('B');
        answer('C');
        tick("AC");
        click(nextButton);
        answer('D');
        refuseWrites("new.eqno = 3");
        handIn();
        EXPECT_THAT(dismiss(), Mentions("refused"));
        EXPECT_EQ(focusedForm(), "fmexam");
        EXPECT_EQ(listed(), "B √,C ×,AC,D,-");
        EXPECT_EQ(reviewed(), "题1|B √|B");

        allowWrites();
        click(nextButton);
        click(nextButton);
        tick("F");
        click(listRow(3));
        EXPECT_EQ(answerLabel(), "AC");
        tick("E");
        click(nextButton);
        answer('B');
        EXPECT_EQ(stored(), "B √,C ×,AC,D,-");

        handIn();
        EXPECT_EQ(scoreSheet(), "4 4 1 2 1 0 0 0");
        EXPECT_EQ(stored(), "B √,C ×,AC √,D ×,-");
    });
}

TEST_F(HandIn, CanBeRepeatedOnceALostDatabaseIsBack)
{
    fillBank("S");
    takeExam([] {
        answer('B');
        QFile::rename("exam.db", "away.db");
        handIn();
        EXPECT_THAT(dismiss(), Mentions("exam.db"));
        EXPECT_EQ(focusedForm(), "fmexam");

        QFile::rename("away.db", "exam.db");
        handIn();
        EXPECT_EQ(scoreSheet(), "1 2 1 0 0 0 0 0");
    });
}

TEST_F(HandIn, FailingBeforeTheConfirmationLetsTheWindowClose)
{
    fillBank("M");
    const auto status = takeExam([] {
        tick("A");
        QFile::remove("exam.db");
        click(handInButton);
        EXPECT_THAT(dismiss(), Mentions("exam.db"));
        closeWindow();
    });
    EXPECT_EQ(status, 0);
}

TEST_F(HandIn, AnEmptyPaperTakesNoAnswerAndEndsInAnError)
{
    const auto status = takeExam([] {
        answer('A');
        EXPECT_EQ(stored(), "");
        handIn();
        EXPECT_EQ(dismiss(), "Cannot perform this operation on an empty dataset");
        closeWindow();
    });
    EXPECT_EQ(status, 0);
}

TEST_F(HandIn, TheScoreSheetOpensWithDashesIfItsOwnConnectionFails)
{
    fillBank("S");
    takeExam([] {
        answer('B');
        QFile::remove("server.udl");
        handIn();
        EXPECT_THAT(dismiss(), Mentions("server.udl"));
        EXPECT_EQ(scoreSheet(), "-- -- - - - - - -");
        closeWindow();
        EXPECT_EQ(reviewed(), "题1|B √|B");
    });
}

TEST_F(HandIn, LosingTheDatabaseAtTheStartOfReviewIsReportedOnce)
{
    fillBank("SS");
    takeExam([] {
        handIn();
        closeWindow();
        QFile::remove("exam.db");
        waitUntil([] { return !message().isEmpty(); });
        EXPECT_THAT(dismiss(), Mentions("exam.db"));
        QThread::msleep(1200); // long enough for another tick
    });
}

} // namespace
