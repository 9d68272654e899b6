#include "tests/testing.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

namespace {

using Look = InSandbox;

QImage picture(const QString &name)
{
    return look([&] { return widget(name)->grab().toImage(); });
}

bool shows(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

QSize sizeOf(const QString &name)
{
    return look([&] { return widget(name)->size(); });
}

void restoreExamWindow()
{
    act([] { widget("fmexam")->showNormal(); });
}

TEST_F(Look, TheRestoredWindowHasItsDesignedSizes)
{
    fillBank("M");
    takeExam([] {
        const QSize maximised = sizeOf("Memo2");
        restoreExamWindow();
        EXPECT_EQ(sizeOf("Memo2"), QSize(220, 96));
        EXPECT_EQ(sizeOf("Memo7"), QSize(220, 96));
        EXPECT_GT(maximised.width(), 220);
        EXPECT_GT(maximised.height(), 96);

        const std::pair<QString, int> heights[] = {
            {"Panel1", 81}, {"Panel2", 80}, {"Panel5", 192}, {"Panel4", 78}};
        for (const auto &[panel, height] : heights)
            EXPECT_EQ(sizeOf(panel).height(), height);
    });
}

TEST_F(Look, TheListsColumnsFillItAlsoAfterABorderWasDragged)
{
    fillBank(QString(50, 'S'));
    takeExam([] {
        const auto header = [] { return widget<QTableView>("DBGridEh1")->horizontalHeader(); };
        const auto firstWidth = [=] { return header()->sectionSize(0); };
        const auto overhang = [=] { return header()->length() - header()->width(); };
        EXPECT_EQ(look(overhang), 0);
        const int before = look(firstWidth);

        pressMouse([=] { return header()->mapToGlobal(QPoint(before - 1, 10)); });
        moveMouse([=] { return header()->mapToGlobal(QPoint(300, 10)); });
        releaseMouse();
        EXPECT_GT(look(firstWidth), before);
        EXPECT_EQ(look(overhang), 0);
    });
}

TEST_F(Look, TheLockChangesNoPixel)
{
    fillBank("S");
    takeExam([] {
        answer('B');
        click("SpeedButton1");
        moveMouse(centreOf("Panel1"));
        ASSERT_FALSE(isEnabled("Panel3"));
        const QImage locked = picture("Panel3");
        waitUntil([] { return isEnabled("Panel3"); });
        EXPECT_TRUE(locked == picture("Panel3"));
    });
}

TEST_F(Look, ReviewShowsLongTextsWholeAndInColourOnADarkDesktop)
{
    QApplication::setPalette(QPalette(Qt::darkGray, Qt::black));
    const QString prose = QString("作业前必须检查设备，确认无误。").repeated(20);
    fillBank("M");
    sql(QString("update examquestion set eqname = '%1', qf = '%2'")
            .arg(prose.left(200), prose.left(115)));
    takeExam([] {
        const auto isCutOff = [](const QString &memo) {
            return look(
                [&] { return widget<QTextEdit>(memo)->verticalScrollBar()->maximum() > 0; });
        };
        restoreExamWindow();
        EXPECT_TRUE(isCutOff("Memo7")); // while it can be scrolled, it keeps its size of type
        tick("A");
        handIn();
        closeWindow();
        EXPECT_FALSE(isCutOff("Memo1"));
        EXPECT_FALSE(isCutOff("Memo7"));

        for (const QString name : {"Memo1", "Memo2", "DBEdit1"}) {
            EXPECT_TRUE(shows(picture(name), Qt::blue));
            EXPECT_TRUE(shows(picture(name), Qt::white));
        }
        EXPECT_TRUE(shows(picture("Label9"), Qt::red));
        EXPECT_TRUE(shows(picture("Label8"), Qt::black));
    });
}

TEST_F(Look, FiveDigitsRunIntoNoWord)
{
    fillBank(QString(10000, 'S'));
    sit([] {
        logIn();
        sql("update testpaper set result1 = 'B', eqfen = 8.8888");
        click(startButton);
        act([] {
            for (const auto *caption : {widget<QLabel>("Label5"), widget<QLabel>("Label6")}) {
                const QString filled = caption->text().simplified().replace(' ', "10000");
                EXPECT_GT(caption->width(), caption->fontMetrics().horizontalAdvance(filled));
            }
        });

        handIn();
        EXPECT_EQ(text("Label15"), "88888");
        act([] {
            const QWidget *sheet = widget("fmScore");
            QRegion taken;
            for (const QLabel *label : sheet->findChildren<QLabel *>()) {
                const QRect place(label->mapTo(sheet, QPoint()), label->size());
                EXPECT_LE(label->sizeHint().width(), place.width());
                EXPECT_TRUE(sheet->rect().contains(place) && !taken.intersects(place));
                taken += place;
            }
        });
    });
}

} // namespace
