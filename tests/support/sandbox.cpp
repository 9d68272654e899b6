#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

} // namespace

Sandbox::Sandbox()
    : m_previousDirectory(QDir::currentPath())
{
    if (!m_directory.isValid() || !QDir::setCurrent(m_directory.path()))
        throw std::runtime_error("no temporary directory");
    writeFile("server.udl", readFile(SOURCE_DIR "/data/server.udl"));
    sql(readFile(SOURCE_DIR "/data/schema.sql"));
}

Sandbox::~Sandbox()
{
    QDir::setCurrent(m_previousDirectory);
}

void sql(const QString &statements)
{
    SQLite::Database("exam.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec(statements.toStdString());
}

QStringList column(const QString &select)
{
    const SQLite::Database database("exam.db", SQLite::OPEN_READWRITE);
    SQLite::Statement statement(database, select.toStdString());
    QStringList values;
    while (statement.executeStep())
        values += statement.getColumn(0).getText();
    return values;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
