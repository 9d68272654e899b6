#include "tests/support/examinee.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    examinee::useOffscreenDisplay();
    const QApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
