#include "tests/testing.h"

#include <QDir>
#include <QProcess>
#include <QStringEncoder>

namespace {

using LoadBank = InSandbox;
using Practice = InSandbox;

const QByteArray heading = "eqno,eqname,eqtype,qa,qb,qc,qd,qe,qf,eqzy,eqclass,eqright,eqfen\n";
const QByteArray goodRow = "1,题,单项选择,甲,乙,丙,丁,,,,,B,2\n";

struct Outcome
{
    int status;
    QString report;
};

Outcome loadBank()
{
    QProcess shell;
    shell.setStandardInputFile(SOURCE_DIR "/data/load-bank.sql");
    shell.start("sqlite3", {"exam.db"});
    EXPECT_TRUE(shell.waitForFinished());
    return {shell.exitCode(), shell.readAllStandardOutput()};
}

QStringList bank(const QString &expression = "eqname")
{
    return column("select " + expression + " from examquestion order by rowid");
}

int makePractice()
{
    return QProcess::execute(SOURCE_DIR "/tools/make-practice", {"."});
}

TEST_F(LoadBank, TakesWhatSpreadsheetsWriteAndStoresItAsThePaperRuns)
{
    const QByteArray rows = "7,d,判断题,,,,,,,,,错,1\n"
                            "1,f,判断题,,,,,,,电气,1,对,1\n"
                            "\n"
                            "10,b,单项选择,甲,乙,丙,丁,,,,, D ,0.5\n"
                            ",,,,,,,,,,,,\n"
                            "2,\"e,\n\"\"e\"\"\",多项选择,甲,乙,丙,丁,戊,己,电气,1,F,4\n"
                            "3,c,多项选择,甲,乙,丙,丁,戊,己,,,ACF,4\n"
                            "9,a,单项选择,甲,乙,丙,丁,,,,,A,2";
    const QByteArray files[] = {
        heading + rows, "\xEF\xBB\xBF" + QByteArray(heading + rows + "\n\n").replace("\n", "\r\n")};
    for (const QByteArray &file : files) {
        fillBank("S");
        writeFile("bank.csv", file);
        const auto [status, report] = loadBank();
        EXPECT_EQ(status, 0);
        EXPECT_EQ(report, "已导入 6 道题。\n");
        EXPECT_THAT(
            bank("replace(eqname, char(13), '') || '|' || eqright || '|' || eqfen"),
            ElementsAre("a|A|2", "b|D|0.5", "c|ACF|4", "d|错|1", "e,\n\"e\"|F|4", "f|对|1"));
    }
}

TEST_F(LoadBank, RefusesAFaultyFileWithTheReasonAndKeepsTheOldBank)
{
    const QString good = heading + goodRow;
    const auto thirdLine = [](const char *row) { return heading + goodRow + row + "\n" + goodRow; };
    const std::pair<std::optional<QByteArray>, QString> cases[] = {
        {std::nullopt, "没有可以读取的 bank.csv"},
        {"", "空文件"},
        {QStringEncoder("GBK")(good), "不是 UTF-8"},
        {QStringEncoder("UTF-16LE")(good), "不是 UTF-8"},
        {thirdLine("2,\xCC\xE2,判断题,,,,,,,,,对,2"), "不是 UTF-8"},
        {goodRow + goodRow, "第 1 行：应当是列名"},
        {QByteArray(heading).replace("qa,qb", "qb,qa") + goodRow, "第 1 行：应当是列名"},
        {heading + "\n,,,\n", "没有题目"},
        {thirdLine("2,题,判断题,,,,,,,,对,2"), "第 3 行：缺少列"},
        {thirdLine("2,\"题,判断题,,,,,,,,,对,2\n3,\"题\",判断题,,,,,,,,,错,2"), "第 3 行：引号"},
        {thirdLine("2,题,判断题,,,,,,,,,对,2,\"备\"注"), "引号不成对"},
        {thirdLine(",题,判断题,,,,,,,,,对,2"), "第 3 行：编号"},
        {thirdLine("2,题,判断题 ,,,,,,,,,对,2"), "第 3 行：题型"},
        {thirdLine("2,题,判断题,,,,,,,,,对,"), "第 3 行：分值"},
        {thirdLine("2,题,判断题,,,,,,,,,对,2分"), "第 3 行：分值"},
        {thirdLine("2,题,判断题,,,,,,,,,A,2"), "第 3 行：答案"},
        {thirdLine("2,题,单项选择,,,,,,,,,b,2"), "第 3 行：答案"},
        {thirdLine("2,题,单项选择,,,,,,,,,E,2"), "第 3 行：答案"},
        {thirdLine("2,题,单项选择,,,,,,,,,B　,2"), "第 3 行：答案"},
        {thirdLine("2,题,多项选择,,,,,,,,,\"A,C\",2"), "第 3 行：答案"},
        {thirdLine("2,题,多项选择,,,,,,,,,CA,2"), "第 3 行：答案"},
        {thirdLine("2,题,多项选择,,,,,,,,, ,2"), "第 3 行：答案"},
    };
    fillBank("SM");
    for (const auto &[file, reason] : cases) {
        SCOPED_TRACE(file.value_or("no file").toStdString());
        if (file)
            writeFile("bank.csv", *file);
        const auto [status, report] = loadBank();
        EXPECT_NE(status, 0);
        EXPECT_THAT(report, Mentions(reason));
        EXPECT_THAT(bank(), ElementsAre("题1", "题2"));
    }
}

TEST_F(Practice, KeepsADatabaseThatExists)
{
    fillBank("S");
    ASSERT_EQ(makePractice(), 0);
    EXPECT_THAT(bank(), ElementsAre("题1"));
}

TEST_F(Practice, IsMadeInTheFolderNamedAlsoThroughALinkAndWithACdpath)
{
    QDir().mkpath("decoy/我的 练习");
    QFile::link(SOURCE_DIR "/tools/make-practice", "link");
    EXPECT_EQ(QProcess::execute("env", {"CDPATH=decoy", "./link", "我的 练习"}), 0);
    EXPECT_THAT(QDir("我的 练习").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ElementsAre("exam.db", "server.udl"));
}

TEST_F(Practice, TheSampleCountsUpAndNoKeyNamesAnEmptyOption)
{
    QFile::remove("exam.db");
    writeFile("bank.csv", heading + goodRow);
    ASSERT_EQ(makePractice(), 0);
    EXPECT_EQ(QFileInfo("bank.csv").size(), (heading + goodRow).size());

    EXPECT_THAT(bank("eqtype = '多项选择' and length(eqright) < 2"), testing::Each("0"));
    for (const QChar letter : QString("ABCDEF")) {
        EXPECT_THAT(bank(QString("instr(eqright, '%1') and q%1 = ''").arg(letter)),
                    testing::Each("0"));
    }
    takeExam([] {
        click(listRow(1));
        for (int place = 1; place <= 40; ++place) {
            EXPECT_EQ(text("Label20"), QString::number(place));
            pressKey(Qt::Key_Down);
        }
    });
}

} // namespace
