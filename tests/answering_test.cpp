#include "tests/testing.h"

#include "platform/ui/timer.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

namespace {

using Answering = InSandbox;

/// The buttons' captions, the check boxes' letters and the option texts that can be seen.
QString visibleOptions()
{
    QString buttons, boxes, texts;
    for (const QChar letter : QString("ABCDEF")) {
        const auto shown = [](const QString &name) { return isVisible(name) ? text(name) : ""; };
        buttons += shown(optionControl("SpeedButton", letter));
        boxes += shown(optionControl("CheckBox", letter));
        texts += shown(optionControl("Memo", QChar(letter.unicode() + 1)));
    }
    return buttons + "|" + boxes + "|" + texts;
}

QString lettersDown(const QString &kind)
{
    return look([&] {
        QString letters;
        for (const QChar letter : QString("ABCDEF")) {
            if (widget<QAbstractButton>(optionControl(kind, letter))->isChecked())
                letters += letter;
        }
        return letters;
    });
}

/// The one highlighted row of the list, or 0 if there is none in full view.
int highlightedRow()
{
    return look([] {
        const auto *list = widget<QTableView>("DBGridEh1");
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        if (rows.size() != 1 || !list->viewport()->rect().contains(list->visualRect(rows[0])))
            return 0;
        return rows[0].row() + 1;
    });
}

TEST_F(Answering, EachTypeShowsItsControlsAndStoresItsAnswer)
{
    fillBank("STMSX");
    takeExam([] {
        EXPECT_EQ(visibleOptions(), "ABCD||A1B1C1D1");
        answer('D'); // the button that is down from the start
        EXPECT_EQ(lettersDown("SpeedButton"), "");
        EXPECT_EQ(visibleOptions(), "对错||");
        answer('B');
        EXPECT_EQ(visibleOptions(), "|ABCDEF|A3B3C3D3E3F3");
        tick("FCA");
        click(nextButton);
        EXPECT_EQ(visibleOptions(), "ABCD||A4B4C4D4");
        EXPECT_EQ(answerLabel(), "");
        answer('A');
        EXPECT_EQ(lettersDown("SpeedButton"), "A");
        EXPECT_EQ(stored(), "D,错,ACF,A,-");
        EXPECT_EQ(listed(), stored());

        // A type with a trailing blank is unknown: the controls stay, and so does the paper.
        click(previousButton);
        EXPECT_EQ(visibleOptions(), "ABCD||A5B5C5D5");

        click(firstButton);
        EXPECT_EQ(answerLabel(), "D");
        EXPECT_FALSE(isVisible("DBEdit1"));
    });
}

TEST_F(Answering, TheLockStopsThePanelButNotTheList)
{
    fillBank("SSSS");
    takeExam([] {
        answer('A'); // outlasts the timer that the start set going

        QElapsedTimer sinceClick;
        sinceClick.start();
        click("SpeedButton2");
        click("SpeedButton3");
        click(listRow(1));
        click(nextButton);
        waitUntil([] { return isEnabled("Panel3"); });
        EXPECT_GE(sinceClick.elapsed(), 500);
        EXPECT_EQ(question(), "题1");
        EXPECT_EQ(stored(), "A,B,-,-");

        click("Memo1");
        answer('C');
        EXPECT_EQ(focusedControl(), "");
    });
}

TEST(Timer, EnablingItAgainDoesNotRestartIt)
{
    TTimer timer("timer", std::chrono::minutes(1), nullptr);
    timer.SetEnabled(true);
    QThread::msleep(20);
    const int remaining = timer.remainingTime();
    timer.SetEnabled(true);
    EXPECT_LE(timer.remainingTime(), remaining);
}

TEST_F(Answering, TheLastQuestionTakesAnswersHoweverItWasReached)
{
    fillBank("MS");
    takeExam([] {
        click(lastButton);
        answer('A');
        EXPECT_EQ(stored(), "-,A");
        answer('C');
        EXPECT_EQ(stored(), "-,C");
        EXPECT_EQ(answerLabel(), "C");
    });

    sql("update examquestion set eqclass = -eqclass");
    takeExam([] {
        click(lastButton);
        tick("AB");
        click(nextButton);
        EXPECT_EQ(stored(), "AB,-");
        tick("E");
        click(previousButton);
        EXPECT_EQ(stored(), "E,-");
        EXPECT_EQ(question(), "题2");
    });
}

TEST_F(Answering, TicksAreStoredHoweverTheQuestionIsLeft)
{
    const struct
    {
        std::function<void()> leave;
        int reaches;
    } ways[] = {
        {[] { click(firstButton); }, 1},      {[] { click(previousButton); }, 1},
        {[] { click(nextButton); }, 3},       {[] { click(lastButton); }, 4},
        {[] { click(listRow(4)); }, 4},       {[] { click(listRow(3), Qt::RightButton); }, 3},
        {[] { click(listRow(2)); }, 2},       {[] { click(listTitle()); }, 2},
        {[] { click("DBGridEh1"); }, 2}, // below the last row
        {[] { handIn(QMessageBox::No); }, 4},
    };
    fillBank("SMMM");
    takeExam([&] {
        bool odd = false;
        for (const auto &way : ways) {
            odd = !odd;
            click(listRow(2));
            EXPECT_EQ(lettersDown("CheckBox"), "");
            tick(odd ? "DA" : "B");
            way.leave();
            EXPECT_EQ(stored(), odd ? "-,AD,-,-" : "-,B,-,-");
            EXPECT_EQ(question(), QString("题%1").arg(way.reaches));
            EXPECT_EQ(lettersDown("CheckBox"), "");
        }
    });
}

TEST_F(Answering, TicksOnAQuestionOfUnknownTypeReachNoOther)
{
    fillBank("MXM");
    takeExam([] {
        click(listRow(2));
        tick("B");
        click(listRow(3));
        click(firstButton);
        EXPECT_EQ(stored(), "-,-,-");
    });
}

TEST_F(Answering, NextAndPreviousLeaveMultipleChoiceOnlyWithAnAnswer)
{
    fillBank("SMS");
    takeExam([] {
        click(nextButton);
        click(nextButton);
        click(previousButton);
        EXPECT_EQ(question(), "题2");

        tick("C");
        click(nextButton);
        click(previousButton);
        click(previousButton);
        EXPECT_EQ(question(), "题1");
        EXPECT_EQ(stored(), "-,C,-");
    });
}

TEST_F(Answering, EveryMoveOfTheListShowsTheQuestionReached)
{
    fillBank(QString(100, 'S'));
    takeExam([] {
        const auto expectAt = [](int row) {
            EXPECT_EQ(question(), QString("题%1").arg(row));
            EXPECT_EQ(highlightedRow(), row);
        };
        turnWheel(listRow(3), 1); // the list does not have the focus yet
        pressMouse(listRow(5));
        EXPECT_EQ(question(), "题1");
        moveMouse(listRow(9));
        releaseMouse();
        expectAt(5);

        pressKey(Qt::Key_Down);
        expectAt(6);
        turnWheel(listRow(6), -2);
        expectAt(4);
        pressKey(Qt::Key_End);
        expectAt(100);
        click(listScrollBar(5));
        expectAt(99);
        pressKey(Qt::Key_Home);
        expectAt(1);

        click(listRow(20));
        pressMouse(listScrollBar(30));
        moveMouse(listScrollBar(55));
        EXPECT_GT(highlightedRow(), 20);
        expectAt(highlightedRow());
        moveMouse(listScrollBar(-1));
        releaseMouse();
        expectAt(100);

        pressMouse(listRow(98));
        pressKey(Qt::Key_Tab); // on the way to the buttons, with the mouse still held
        expectAt(98);
        releaseMouse();
    });
}

TEST_F(Answering, AListClickShowsItsQuestionAlsoIfNoWidgetGetsTheRelease)
{
    fillBank("STSSS");
    takeExam([] {
        // The right button stays down on a widget that then disappears.
        pressMouse(centreOf("SpeedButton4"), Qt::RightButton);
        answer('D');
        click(listRow(5));
        releaseMouse(Qt::RightButton);
        EXPECT_EQ(question(), "题5");
        answer('A');
        EXPECT_EQ(stored(), "D,-,-,-,A");
    });
}

TEST_F(Answering, AfterALostReleaseTheNextClickOnlyShowsTheQuestion)
{
    fillBank("SSMS");
    takeExam([] {
        answer('B');
        const std::pair<int, QString> clicks[] = {
            {2, "SpeedButton1"}, {3, "CheckBox1"}, {4, previousButton}};
        for (const auto &[row, control] : clicks) {
            click(listRow(1));
            pressMouse(listRow(row));
            loseRelease();
            click(control);
            EXPECT_EQ(question(), QString("题%1").arg(row));
            EXPECT_EQ(lettersDown("CheckBox"), "");
            EXPECT_EQ(stored(), "B,-,-,-");
        }
        answer('C');
        EXPECT_EQ(stored(), "B,-,-,C");
    });
}

TEST_F(Answering, AnyMixOfInputKeepsScreenAndDatabaseInStep)
{
    const QString types = "MSMMTMSM";
    fillBank(types);
    takeExam([&] {
        QRandomGenerator random(2026);
        const std::function<void()> moves[] = {
            [] { click(firstButton); },
            [] { click(previousButton); },
            [] { click(nextButton); },
            [] { click(lastButton); },
            [&] { click(listRow(random.bounded(8) + 1)); },
            [] { click(listTitle()), pressKey(Qt::Key_Up); },
            [] { click(listTitle()), turnWheel(listTitle(), 2); },
            [] { handIn(QMessageBox::No); },
        };
        QStringList expected(types.size(), "-");
        for (int round = 0; round < 80; ++round) {
            const int shown = question().mid(1).toInt() - 1;
            ASSERT_EQ(highlightedRow(), shown + 1);

            if (types[shown] == 'M') {
                tick(QChar('A' + random.bounded(6)));
            } else if (random.bounded(3) == 0) {
                const QChar letter('A' + random.bounded(2));
                expected[shown] = text(optionControl("SpeedButton", letter));
                answer(letter);
            }
            const QString ticked = lettersDown("CheckBox");
            moves[random.bounded(int(std::size(moves)))]();

            // Ticks either become the answer, or stay on the screen with their question.
            if (!lettersDown("CheckBox").isEmpty())
                ASSERT_EQ(highlightedRow(), shown + 1);
            else if (!ticked.isEmpty())
                expected[shown] = ticked;
            ASSERT_EQ(stored(), expected.join(',')) << "round " << round;
        }
    });
}

TEST_F(Answering, AFailedWriteIsReportedAndTheLatestAnswerIsStoredLater)
{
    fillBank("SSMS");
    takeExam([] {
        answer('A');
        refuseWrites();
        for (const QString button : {"SpeedButton2", "SpeedButton3", "BitBtn3", "BitBtn1"}) {
            click(button);
            EXPECT_THAT(dismiss(), Mentions("refused"));
        }
        click(listRow(4));
        EXPECT_THAT(dismiss(), Mentions("refused"));
        EXPECT_EQ(question(), "题2");
        EXPECT_EQ(highlightedRow(), 2);
        EXPECT_EQ(listed(), "A,-,-,-");

        allowWrites();
        click(nextButton);
        EXPECT_EQ(stored(), "A,C,-,-");

        refuseWrites();
        tick("BD");
        click(listRow(1));
        EXPECT_THAT(dismiss(), Mentions("refused"));
        EXPECT_EQ(answerLabel(), "BD");
        allowWrites();
        click(nextButton);
        EXPECT_EQ(stored(), "A,C,BD,-");
        EXPECT_EQ(question(), "题4");
    });
}

TEST_F(Answering, AFailedMoveByTheScrollBarIsReportedOnce)
{
    fillBank(QString(100, 'M'));
    takeExam([] {
        refuseWrites();
        tick("A");
        click(listScrollBar(-40));
        QThread::msleep(700); // a held scroll bar repeats after 500 ms
        EXPECT_THAT(dismiss(), Mentions("refused"));
        EXPECT_EQ(highlightedRow(), 1);
    });
}

TEST_F(Answering, TextsShowAsTheyAre)
{
    const QString longText = QString("安全").repeated(5000);
    fillBank("S");
    sql("update examquestion set eqname = '<b>a</b> &amp; %1', qa = null, eqfen = null, qb = '"
        + longText + "'");
    takeExam([&] {
        EXPECT_EQ(question(), "<b>a</b> &amp; %1");
        EXPECT_EQ(text("Memo2"), "");
        EXPECT_EQ(text("Memo3"), longText);
        EXPECT_EQ(text("Label21"), "单项选择 (本小题分)");
    });
}

} // namespace
