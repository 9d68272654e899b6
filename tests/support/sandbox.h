#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// A fresh current directory with a data-link file and a database whose tables are empty.
class Sandbox
{
public:
    Sandbox();
    ~Sandbox();

private:
    const QString m_previousDirectory;
    const QTemporaryDir m_directory;
};

/// Runs statements on exam.db as another program would.
void sql(const QString &statements);
/// The first column of a result, read from exam.db as another program would.
QStringList column(const QString &select);

void writeFile(const QString &path, const QByteArray &content);
