#include "tests/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include <SQLiteCpp/Database.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Login = InSandbox;
using Start = InSandbox;

/// Another process that has tried to connect from \a folder. It is killed when this is destroyed.
class OtherCopy
{
public:
    explicit OtherCopy(const QString &folder)
    {
        m_process.setWorkingDirectory(folder);
        m_process.start(QCoreApplication::applicationDirPath() + "/other_copy", {});
        connected = m_process.waitForReadyRead() && m_process.readAll().startsWith("connected");
    }

    ~OtherCopy()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool connected = false;

private:
    QProcess m_process;
};

/// Makes this thread obey file modes as an ordinary user's does, also under root, for as long as
/// the result lives.
auto obeyFileModes()
{
    __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{}, none{};
    EXPECT_EQ(syscall(SYS_capget, &thisThread, before.data()), 0);
    none = before;
    none[0].effective = 0;
    EXPECT_EQ(syscall(SYS_capset, &thisThread, none.data()), 0);
    return qScopeGuard([=]() mutable { syscall(SYS_capset, &thisThread, before.data()); });
}

TEST_F(Login, EnterLeadsThroughTheEditsIntoTheExam)
{
    sit([] {
        EXPECT_EQ(text("Edit1"), "001");
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(focusedControl(), "Edit1");
        pressKey(Qt::Key_A, Qt::ControlModifier);
        type("<b>7</b>");

        pressKey(Qt::Key_Return);
        type("12345678901234567890");
        EXPECT_EQ(text("Edit2"), "123456789012345678");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(focusedControl(), "BitBtn1");

        const QString name = text("Label4");
        pressKey(Qt::Key_Return);
        ASSERT_EQ(focusedForm(), "fmexam");
        EXPECT_EQ(text("Label7"), "<b>7</b>");
        EXPECT_EQ(look([] { return widget<QLabel>("Label7")->textFormat(); }), Qt::PlainText);
        EXPECT_EQ(text("Label13"), name);
    });
}

TEST_F(Login, CancelEndsTheProgramWithoutTouchingTheDatabase)
{
    QFile::remove("server.udl");
    EXPECT_EQ(sit([] { click("BitBtn2"); }), 0);
}

TEST_F(Start, LoginRebuildsThePaperAndStartShowsItsFirstQuestion)
{
    fillBank("TMM");
    sql("update examquestion set eqclass = '安全';"
        "insert into testpaper(sno, eqname, result1) values (70, 'old', 'A √')");
    sit([] {
        logIn();
        EXPECT_THAT(column("select sno from testpaper"), ElementsAre("1", "2", "3"));
        EXPECT_TRUE(look([] { return widget("fmexam")->isMaximized(); }));

        tick("A");
        click(listRow(2));
        click(lastButton);
        click(handInButton);
        EXPECT_THAT(question(), Mentions("\n5，考试完后"));
        EXPECT_EQ(stored(), "-,-,-");

        click(startButton);
        EXPECT_EQ(question(), "题2"); // multiple choice sorts before true/false
        EXPECT_EQ(text("Label21"), "多项选择 (本小题2分)");
        EXPECT_EQ(text("Memo7"), "F2");
        EXPECT_EQ(text("Label17"), "3");
        EXPECT_EQ(text("Label20"), "2");
        EXPECT_EQ(text("Label16"), "0分钟");
        EXPECT_THAT(text("Label14"), Mentions(QRegularExpression(R"(\d[:.]\d\d[:.]\d\d)")));
        EXPECT_FALSE(isEnabled(startButton));
    });
}

TEST_F(Start, ThePaperRunsByClassThenSpecialityThenTypeThenNumber)
{
    sql(R"(insert into examquestion(eqname, eqclass, eqzy, eqtype, eqno) values
           ('f', 2, '电气', '单项选择', 1), ('e', 1, '机械', '单项选择', 2),
           ('d', 1, '电气', '判断题', 3), ('c', 1, '电气', '多项选择', 4),
           ('b', 1, '电气', '单项选择', 10), ('a', 1, '电气', '单项选择', 9))");
    takeExam([] {
        QString seen;
        for (int row = 1; row <= 6; ++row) {
            click(listRow(row));
            seen += question();
        }
        EXPECT_EQ(seen, "abcdef");
    });
}

TEST_F(Start, ClosingIsRefusedBeforeTheHandInAndLosesNothing)
{
    fillBank("SS");
    const auto status = sit([] {
        logIn();
        closeWindow();
        EXPECT_EQ(dismiss(), "请点击右下角 [交卷] 按钮再关闭系统!!");

        click(startButton);
        answer('C');
        closeWindow();
        EXPECT_THAT(dismiss(), Mentions("[交卷]"));
        pressKey(Qt::Key_Escape);
        clickBehind("fmlogin", "BitBtn2");
        EXPECT_EQ(question(), "题2");
        EXPECT_EQ(stored(), "C,-");
    });
    EXPECT_EQ(status, std::nullopt);
}

TEST_F(Start, AnUnusableDatabaseIsReportedOnceAndTheWindowCloses)
{
    std::optional<SQLite::Database> otherProgram;
    const struct
    {
        std::function<void()> spoil;
        QString problem;
        QString file;
    } cases[] = {
        {[] { QFile::remove("server.udl"); }, "找不到", "server.udl"},
        {[] { QFile::remove("server.udl"), QDir().mkdir("server.udl"); }, "无法读取", "server.udl"},
        {[] { QFile::remove("exam.db"); }, "找不到", "exam.db"},
        {[] { writeFile("exam.db", QByteArray(2000, 'x')); }, "不是数据库", "exam.db"},
        {[] { writeFile("exam.db", {}); }, "不是数据库", "exam.db"},
        {[] { sql("drop table examquestion"); }, "examquestion", "exam.db"},
        {[&] { otherProgram.emplace("exam.db", SQLite::OPEN_READWRITE).exec("begin exclusive"); },
         "锁定", "exam.db"},
    };
    for (const auto &bad : cases) {
        const Sandbox fresh;
        bad.spoil();
        const bool databaseExisted = QFile::exists("exam.db");
        const auto status = sit([&] {
            logIn();
            EXPECT_THAT(dismiss(), AllOf(Mentions(bad.problem), Mentions(bad.file)));
            closeWindow();
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(QFile::exists("exam.db"), databaseExisted);
    }
}

TEST_F(Start, ADatabaseThatAnotherCopyUsesIsLeftAloneUntilThatHasEnded)
{
    const std::pair<QString, QByteArray> otherCopies[] = {
        {".", "exam.db"}, {"elsewhere", "../exam.db"}, {"elsewhere", "link.db"}};
    for (const auto &[folder, source] : otherCopies) {
        SCOPED_TRACE(source.toStdString());
        const Sandbox fresh;
        fillBank("SS");
        sql("insert into testpaper(result1) values ('A')");
        QDir().mkdir("elsewhere");
        QFile::link("../exam.db", "elsewhere/link.db");
        writeFile(folder + "/server.udl", "[oledb]\nProvider=SQLite;Data Source=" + source);

        std::optional<OtherCopy> first(folder);
        ASSERT_TRUE(first->connected);
        sit([&] {
            logIn();
            EXPECT_THAT(dismiss(), AllOf(Mentions("另一个考试程序"), Mentions("exam.db")));
            EXPECT_EQ(stored(), "A");

            act([&] { first.reset(); });
            click(startButton);
            EXPECT_EQ(listed(), "-,-");
        });

        QFile::copy("exam.db", "own.db");
        writeFile("server.udl", "[oledb]\nProvider=SQLite;Data Source=own.db");
        EXPECT_TRUE(OtherCopy(".").connected);
    }
}

TEST_F(Start, AReadOnlyDatabaseIsRefusedWithoutATraceAndWorksOnceItIsWritable)
{
    const auto asOrdinaryUser = obeyFileModes();
    fillBank("S");
    QFile::setPermissions("exam.db", QFile::ReadOwner);
    sit([] {
        logIn();
        EXPECT_THAT(dismiss(), AllOf(Mentions("只读"), Mentions("exam.db")));
        EXPECT_THAT(QDir().entryList(QDir::Files), ElementsAre("exam.db", "server.udl"));

        QFile::setPermissions("exam.db", QFile::ReadOwner | QFile::WriteOwner);
        click(startButton);
        EXPECT_EQ(question(), "题1");
    });
}

TEST_F(Start, AnEarlierSittingIsNeverServedAsThisOne)
{
    fillBank("SS");
    sql("insert into testpaper(eqname, result1) values ('old', 'A √');"
        "create trigger stuck before delete on testpaper begin select raise(abort, 'stuck'); end");
    sit([] {
        logIn();
        EXPECT_THAT(dismiss(), Mentions("stuck"));

        click(startButton);
        EXPECT_THAT(dismiss(), Mentions("stuck"));
        EXPECT_THAT(question(), Mentions("考生注意事项"));
        EXPECT_FALSE(isEnabled("Panel3"));
        EXPECT_EQ(listed(), "");

        sql("drop trigger stuck");
        click(startButton);
        EXPECT_EQ(question(), "题1");
        EXPECT_EQ(listed(), "-,-");
    });
}

} // namespace
