#include "tests/testing.h"

#include "platform/db/error.h"
#include "platform/db/query.h"

#include <QFile>

namespace {

auto FailsWith(const char *text)
{
    return testing::ThrowsMessage<EDatabaseError>(testing::HasSubstr(text));
}

class Query : public InSandbox
{
protected:
    Query()
    {
        sql("create table t(id integer primary key, v); insert into t(v) values ('a'), ('b'), "
            "('c')");
        query.BeforeScroll = [this] { m_events += "leave " + value() + ", "; };
        query.AfterScroll = [this] { m_events += "reach " + value() + ", "; };
    }

    void open(const QString &select = "select * from t")
    {
        query.SetSQL(select);
        query.Open();
    }

    QString value() { return query.FieldByName(u"V").AsString(); }

    void edit(const QString &text)
    {
        query.Edit();
        query.FieldByName(u"v").SetAsString(text);
    }

    QStringList values(const QString &select)
    {
        QStringList all;
        for (open(select); !query.Eof(); query.Next())
            all += value();
        return all;
    }

    /// The scroll events since the last call, then the flags that are set.
    QString history()
    {
        return std::exchange(m_events, {}) + "[" + (query.Bof() ? "Bof" : "")
               + (query.Eof() ? "Eof" : "") + "]";
    }

    TADOQuery query{"query", "FILE NAME=.\\server.udl"};

private:
    QString m_events;
};

TEST_F(Query, MovesRaiseTheirEventsAndSetTheFlags)
{
    open();
    EXPECT_EQ(history(), "reach a, [Bof]");

    const std::pair<std::function<void(TADOQuery &)>, QString> steps[] = {
        {&TADOQuery::Prior, "leave a, [Bof]"},
        {&TADOQuery::First, "leave a, reach a, [Bof]"},
        {[](TADOQuery &q) { q.MoveBy(2); }, "leave a, reach c, []"},
        {&TADOQuery::Next, "leave c, reach c, [Eof]"},
        {&TADOQuery::Next, "leave c, [Eof]"},
        {[](TADOQuery &q) { q.MoveBy(-9); }, "leave c, reach a, [Bof]"},
        {&TADOQuery::Last, "leave a, reach c, [Eof]"},
        {&TADOQuery::Edit, "[Eof]"},
        {&TADOQuery::Post, "[]"},
        {&TADOQuery::Delete, "leave c, reach b, []"},
        {&TADOQuery::First, "leave b, reach a, [Bof]"},
        {&TADOQuery::Delete, "leave a, reach b, []"},
        {&TADOQuery::Delete, "leave b, reach , [BofEof]"},
    };
    for (const auto &[step, expected] : steps) {
        step(query);
        EXPECT_EQ(history(), expected);
    }

    open();
    EXPECT_EQ(history(), "[BofEof]");
}

TEST_F(Query, AnEditIsPostedByAMoveAndDroppedByClose)
{
    const QString hostile = "'; drop table t; -- 𠮷 ";
    open();
    edit(hostile);
    EXPECT_THAT(column("select v from t"), ElementsAre("a", "b", "c"));
    query.Next();
    EXPECT_THAT(column("select v from t"), ElementsAre(hostile, "b", "c"));

    edit("dropped");
    query.Close();
    EXPECT_THAT(values("select * from t"), ElementsAre(hostile, "b", "c"));
}

TEST_F(Query, ReopeningSeesEveryChange)
{
    const auto firstAfterReopening = [this] {
        query.Close();
        query.Open();
        return value();
    };
    open("select * from t order by v");
    edit("z");
    query.Post();
    EXPECT_EQ(firstAfterReopening(), "b");
    sql("delete from t where v = 'b'");
    EXPECT_EQ(firstAfterReopening(), "c");
    edit("unposted");
    EXPECT_EQ(firstAfterReopening(), "c");
}

TEST_F(Query, MisuseIsAClearError)
{
    EXPECT_THAT([&] { query.Next(); }, FailsWith("closed dataset"));
    EXPECT_THAT([&] { query.Edit(); }, FailsWith("closed dataset"));
    EXPECT_THAT([&] { value(); }, FailsWith("Field 'V' not found"));

    open("select * from t where 0");
    EXPECT_THAT([&] { query.Post(); }, FailsWith("Dataset not in edit or insert mode"));
    EXPECT_THAT([&] { query.Delete(); },
                FailsWith("Cannot perform this operation on an empty dataset"));

    open("select v from t");
    EXPECT_THAT([&] { query.Delete(); }, FailsWith("主键"));
}

TEST_F(Query, AWriteThatReachesNoRowFails)
{
    open();
    sql("delete from t where v = 'a'");
    EXPECT_THAT([&] { query.Delete(); }, FailsWith("没有保存"));
    edit("x");
    EXPECT_THAT([&] { query.Post(); }, FailsWith("没有保存"));
    EXPECT_EQ(query.State(), TDataSetState::Edit);
    EXPECT_EQ(query.RecordCount(), 3);
}

TEST_F(Query, AWriteFailsWhileTheFileIsAwayAndSucceedsOnceItIsBack)
{
    open();
    edit("x");
    QFile::rename("exam.db", "away.db");
    EXPECT_THAT([&] { query.Post(); }, FailsWith("exam.db"));
    QFile::rename("away.db", "exam.db");
    query.Post();
    EXPECT_THAT(column("select v from t"), ElementsAre("x", "b", "c"));
}

TEST_F(Query, ACopyOfTheFileIsWrittenToOnlyIfItHoldsTheSameRows)
{
    open();
    edit("x");
    QFile::copy("exam.db", "copy.db");
    QFile::remove("exam.db");
    EXPECT_THAT([&] { query.Post(); }, FailsWith("exam.db"));

    QFile::copy("copy.db", "exam.db");
    sql("update t set v = 'other' where id = 3");
    EXPECT_THAT([&] { query.Post(); }, FailsWith("没有保存"));
    sql("update t set v = 'c' where id = 3");
    query.Post();
    EXPECT_THAT(column("select v from t"), ElementsAre("x", "b", "c"));
}

TEST_F(Query, SortsNumbersAsNumbersAndTextInCodePageOrder)
{
    const QStringList sorted = {"",         "2",        "10",     "?",  "Z", "a", "单项",
                                "单项选择", "多项选择", "判断题", "中", "ก", "😀", "𠮷"};
    sql("create table words(v numeric)");
    for (auto word = sorted.rbegin(); word != sorted.rend(); ++word)
        sql("insert into words values (nullif('" + *word + "', ''))");

    EXPECT_EQ(values("select v from words order by v"), sorted);
    EXPECT_EQ(values("select v from words ORDER BY [v], rowid"), sorted);
}

TEST_F(Query, GivesValuesAsAPersonWritesThem)
{
    const std::pair<QString, QString> cases[] = {
        {"2.0", "2"},
        {"0.1 + 0.2", "0.3"},
        {"0.3 - 0.2 - 0.1", "0"},
        {"1e6 + 0.25", "1000000.25"},
        {"(with n(i) as (select 1 union all select 1 from n limit 99999) select sum(0.1) from n)",
         "9999.9"},
        {"null", ""},
        {"' 1.0 '", " 1.0 "},
        {"RIGHT ('AB √', 1)", "√"},
        {"right('对', 5) || ifnull(right(null, 1), '?')", "对?"},
        {"'it''s right(a) order by b'", "it's right(a) order by b"},
        {"(select [right(] from (select 7 as \"right(\"))", "7"},
    };
    for (const auto &[expression, expected] : cases)
        EXPECT_THAT(values("select " + expression + " as v"), ElementsAre(expected));
}

} // namespace
