// Times the real windows on generated banks, against a baseline (the "floor"): the sqlite3 shell
// doing like work on the same file. Exits with status 1 if a target is missed.

#include "client/paper.h"
#include "tests/support/examinee.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr int small = 100;
constexpr int large = 10'000;
constexpr int huge = 100'000;
constexpr int rounds = 7;

const QString answerAll =
    "update testpaper set result1 = case eqtype when '判断题' then '对' else 'B' end";

using Samples = std::map<QString, std::vector<double>>;

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Questions of 20 to 200 characters and options of 5 to 115, in twelve groups and out of order.
/// The first fifth of the paper is single choice, so that paging through it is alike in every bank.
void generateBank(int questions)
{
    const QString prose = QString("作业人员进入现场前，应当检查防护用品和设备。").repeated(10);
    sql(QString(R"(
        with recursive numbers(n) as (select 1 union all select n + 1 from numbers limit %1),
             bank(n, kind, prose) as (select n, iif(n <= %1 / 5, 0, n % 3), '%2' from numbers)
        insert into examquestion
        select n, substr(prose, 1, 20 + n * 37 % 181),
               case kind when 0 then '单项选择' when 1 then '多项选择' else '判断题' end,
               iif(kind < 2, substr(prose, 2, 5 + n * 13 % 111), null),
               iif(kind < 2, substr(prose, 3, 5 + n * 17 % 111), null),
               iif(kind < 2, substr(prose, 4, 5 + n * 19 % 111), null),
               iif(kind < 2, substr(prose, 5, 5 + n * 23 % 111), null),
               iif(kind = 1, substr(prose, 6, 5 + n * 29 % 111), null),
               iif(kind = 1, substr(prose, 7, 5 + n * 31 % 111), null),
               '专业' || substr('甲乙丙丁戊己庚辛壬癸子', 1 + n % 11, iif(n <= %1 / 5, 0, 1)),
               '安全主任', substr('BC对', 1 + kind, 1), 0.5 + n % 2
        from bank order by n * 7919 % 10007)")
            .arg(QString::number(questions), prose));
}

double peakMemoryMiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1).toDouble()
           / 1024;
}

/// One sitting in the current directory. It has a process to itself, for the sake of peak memory.
void printOneSitting()
{
    using namespace examinee;
    sit([] {
        pressMouse(centreOf("BitBtn1"));
        std::printf("open %f\n", milliseconds([] { releaseMouse(); }));

        sql(answerAll);
        click("BitBtn4");
        std::vector<double> clicks(19);
        std::ranges::generate(clicks, [] { return milliseconds([] { click("BitBtn3"); }); });
        std::printf("next %f\n", median(clicks));

        click("BitBtn6");
        std::printf("grade %f\n", milliseconds([] { dismiss(QMessageBox::Yes); }));
        if (text("Label14") != column("select count(*) from examquestion").first())
            throw std::runtime_error("the score sheet does not count every question");

        closeWindow();
        std::printf("memory %f\n", peakMemoryMiB());
    });
}

void measureProgram(Samples &samples)
{
    QProcess sitting;
    sitting.start(QCoreApplication::applicationFilePath(), {"--one-sitting"});
    if (!sitting.waitForFinished(-1) || sitting.exitStatus() || sitting.exitCode())
        throw std::runtime_error(sitting.readAllStandardError().toStdString());
    while (sitting.canReadLine()) {
        const QByteArrayList figure = sitting.readLine().trimmed().split(' ');
        samples[figure.first()].push_back(figure.last().toDouble());
    }
}

/// One shell serves both steps, so that its start and its last checkpoint are not counted.
void measureFloor(Samples &samples, int questions)
{
    QProcess shell;
    shell.start("sqlite3", {"-bail", "exam.db"});
    const auto time = [&](const QString &statements) {
        writeFile("floor.sql", statements.toUtf8());
        return milliseconds([&] {
            shell.write(".output /dev/null\n.read floor.sql\n.output stdout\n.print done\n");
            if (!shell.waitForReadyRead(-1))
                throw std::runtime_error("sqlite3: " + shell.readAllStandardError().toStdString());
            shell.readAll();
        });
    };
    const QString columns = "eqno,eqname,eqtype,qa,qb,qc,qd,qe,qf,eqzy,eqclass,eqright,eqfen";
    const QString readAll = "select * from testpaper " + paper::order + ";\n";
    const QString readAnswered =
        "select * from testpaper where " + paper::answered + " " + paper::order + ";\n";

    time("pragma journal_mode = wal; pragma synchronous = normal;");
    samples["open floor"].push_back(time("delete from testpaper;\ninsert into testpaper(" + columns
                                         + ") select " + columns + " from examquestion;\n"
                                         + readAll));

    sql(answerAll);
    const QStringList updates =
        column("select format('update testpaper set result1 = %Q where sno = %d;',"
               " result1 || ' √', sno) from testpaper "
               + paper::order);
    if (updates.size() != questions)
        throw std::runtime_error("the shell did not rebuild the paper");
    samples["grade floor"].push_back(
        time(readAnswered + updates.join('\n') + "\n" + readAnswered + readAnswered + readAll));

    shell.closeWriteChannel();
    shell.waitForFinished(-1);
}

std::map<QString, double> measure(int questions)
{
    const Sandbox sandbox;
    generateBank(questions);
    Samples warmUp;
    measureFloor(warmUp, questions); // also leaves a paper for the first rebuild to delete

    Samples samples;
    for (int round = 0; round < rounds; ++round) {
        measureProgram(samples);
        measureFloor(samples, questions);
    }

    std::map<QString, double> medians;
    for (const auto &[name, values] : samples)
        medians[name] = median(values);
    std::printf("%9d %9.1f %9.1f %9.1f %9.1f %9.2f %9.1f\n", questions, medians["open"],
                medians["open floor"], medians["grade"], medians["grade floor"], medians["next"],
                medians["memory"]);
    std::fflush(stdout);
    return medians;
}

bool report()
{
    std::printf("Medians of %d rounds, in ms and MiB\n", rounds);
    std::puts("questions      open     floor     grade     floor      next    memory");
    std::map<int, std::map<QString, double>> at;
    for (const int questions : {small, large, huge})
        at[questions] = measure(questions);

    const auto gain = [&](const QString &name, int size) {
        return at[size][name] - at[small][name];
    };
    const auto ofFloor = [&](const QString &name, int size) {
        return gain(name, size) / gain(name + " floor", size);
    };
    bool met = true;
    const auto target = [&](const char *what, double value, double most) {
        std::printf("  %-42s %6.2f  at most %g%s\n", what, value, most,
                    value <= most ? "" : "  MISSED");
        met = met && value <= most;
    };

    std::puts("\nFrom 100 to 10,000 questions");
    target("OK until the exam window is up, x floor", ofFloor("open", large), 1.5);
    target("Yes until the score sheet is up, x floor", ofFloor("grade", large), 1.25);
    target("a click on next, x its cost at 100", at[large]["next"] / at[small]["next"], 1.2);
    target("more peak memory, MiB", gain("memory", large), 25);

    std::puts("\nAt 100,000 questions");
    for (const char *step : {"open", "grade"})
        std::printf("  %-5s %5.2f x floor, %4.1f x the gain at 10,000\n", step, ofFloor(step, huge),
                    gain(step, huge) / gain(step, large));
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    examinee::useOffscreenDisplay();
    const QApplication qt(argc, argv);
    if (QApplication::arguments().contains("--one-sitting")) {
        printOneSitting();
        return EXIT_SUCCESS;
    }
    return report() ? EXIT_SUCCESS : EXIT_FAILURE;
}
