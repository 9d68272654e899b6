#include "tests/testing.h"

#include "client/paper.h"
#include "platform/db/query.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

using Practice = InSandbox;

int makePractice()
{
    return QProcess::execute(SOURCE_DIR "/tools/make-practice", {"."});
}

TEST_F(Practice, KeepsADatabaseThatExists)
{
    fillBank("S");
    ASSERT_EQ(makePractice(), 0);
    EXPECT_THAT(column("select eqname from examquestion"), ElementsAre("题1"));
}

TEST_F(Practice, SampleBankIsInPaperOrderAndEveryKeyCanBeGiven)
{
    QFile::remove("exam.db");
    ASSERT_EQ(makePractice(), 0);

    TADOQuery bank("bank", paper::connectionString);
    bank.SetSQL("select rowid, * from examquestion " + paper::order);
    bank.Open();
    ASSERT_TRUE(bank.HasCurrentRow());

    const QHash<QString, QString> keyFormats = {
        {"单项选择", "^[A-D]$"}, {"多项选择", "^(?=..)A?B?C?D?E?F?$"}, {"判断题", "^[对错]$"}};
    for (; !bank.Eof(); bank.Next()) {
        const auto field = [&](const QString &name) { return bank.FieldByName(name).AsString(); };
        SCOPED_TRACE(field("eqname").toStdString());
        EXPECT_EQ(field("rowid").toInt(), bank.CurrentRow() + 1);
        EXPECT_THAT(field("eqright"),
                    Mentions(QRegularExpression(keyFormats.value(field("eqtype"), "unknown"))));
        for (const QChar letter : field("eqright"))
            EXPECT_TRUE(letter > 'F' || !field(QString("q") + letter).isEmpty());
    }
}

} // namespace
