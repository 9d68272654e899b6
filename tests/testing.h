#pragma once

// What the tests share: printing, a generated bank, and the usual steps of a sitting.

#include "tests/support/examinee.h"
#include "tests/support/sandbox.h"

#include <QTableView>

#include <gmock/gmock.h>

using namespace examinee;
using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

MATCHER_P(Mentions, part, "")
{
    return arg.contains(part);
}

class InSandbox : public testing::Test
{
    Sandbox m_sandbox;
};

inline const QString firstButton = "BitBtn1";
inline const QString previousButton = "BitBtn2";
inline const QString nextButton = "BitBtn3";
inline const QString startButton = "BitBtn4";
inline const QString lastButton = "BitBtn5";
inline const QString handInButton = "BitBtn6";

/// Fills the bank with a question for each letter of \a types, in that order: S single choice
/// (key B), M multiple choice (key AC), T true/false (key 对), X of unknown type. Question n reads
/// "题n", has the options "An" to "Fn" and is worth 2 points.
inline void fillBank(const QString &types)
{
    sql(QString(R"(
        with recursive numbers(n) as (select 1 union all select n + 1 from numbers limit length('%1')),
             kinds(letter, type, correct) as (values ('S', '单项选择', 'B'), ('M', '多项选择', 'AC'),
                                                     ('T', '判断题', '对'), ('X', '单项选择 ', 'B'))
        insert into examquestion
        select n, '题' || n, type, 'A' || n, 'B' || n, 'C' || n, 'D' || n, 'E' || n, 'F' || n,
               '', n, correct, 2
        from numbers join kinds on letter = substr('%1', n, 1) order by n)")
            .arg(types));
}

/// The answers in the database, joined by commas; "-" for NULL.
inline QString stored()
{
    return column("select ifnull(result1, '-') from testpaper order by sno").join(',');
}

/// Makes the database refuse to store an answer where \a condition holds.
inline void refuseWrites(const QString &condition = "true")
{
    sql("create trigger refusal before update on testpaper when " + condition
        + " begin select raise(abort, 'refused'); end");
}

inline void allowWrites()
{
    sql("drop trigger refusal");
}

inline void logIn()
{
    click("BitBtn1");
}

/// Logs in and starts the exam, then lets \a script go on.
inline std::optional<int> takeExam(const std::function<void()> &script)
{
    return sit([&] {
        logIn();
        click(startButton);
        script();
    });
}

inline QString question()
{
    return text("Memo1");
}

inline QString answerLabel()
{
    return text("Label9");
}

/// The list's answer column, in the form of stored().
inline QString listed()
{
    return look([] {
        const QAbstractItemModel *rows = widget<QTableView>("DBGridEh1")->model();
        QStringList answers;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString answer = rows->index(row, 2).data().toString();
            answers += answer.isEmpty() ? "-" : answer;
        }
        return answers.join(',');
    });
}

inline QString optionControl(const QString &kind, QChar letter)
{
    return kind + QString::number(letter.unicode() - 'A' + 1);
}

/// Clicks the answer button in the place of option \a letter, and sits out the lock.
inline void answer(QChar letter)
{
    click(optionControl("SpeedButton", letter));
    waitUntil([] { return isEnabled("Panel3"); });
}

inline void tick(const QString &letters)
{
    for (const QChar letter : letters)
        click(optionControl("CheckBox", letter));
}

inline void handIn(QMessageBox::StandardButton reply = QMessageBox::Yes)
{
    click(handInButton);
    EXPECT_EQ(dismiss(reply), "你确认要交卷吗？确认请点击Yes,否则请点No");
}
