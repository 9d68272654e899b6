#include "platform/db/claim.h"

#include "platform/db/error.h"

#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

using namespace Qt::StringLiterals;

namespace {

EDatabaseError failure(int error, const QString &path)
{
    if (error == EWOULDBLOCK)
        return {u"另一个考试程序正在使用这个数据库。请等它结束后再试。"_s, path};
    return {u"无法在数据库所在的文件夹中使用锁文件。\n详情：%1"_s.arg(qt_error_string(error)),
            path};
}

} // namespace

// The claim is the kernel's lock on an empty file. It ends with the process and no sooner, so there
// is no staleness to judge, and the file that stays behind means nothing. The database itself must
// not serve: closing any descriptor of it would drop SQLite's own locks.
void claimDatabase(const QString &path)
{
    static std::set<std::pair<dev_t, ino_t>> held;

    const QByteArray name = QFile::encodeName(QFileInfo(path).canonicalFilePath() + u"-lock"_s);
    const int file = open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        throw failure(errno, path);
    auto closeFile = qScopeGuard([file] { close(file); });

    struct stat status = {};
    if (fstat(file, &status) != 0)
        throw failure(errno, path);
    if (held.contains({status.st_dev, status.st_ino}))
        return;

    if (flock(file, LOCK_EX | LOCK_NB) != 0)
        throw failure(errno, path);
    held.emplace(status.st_dev, status.st_ino);
    closeFile.dismiss();
}
