#pragma once

#include <QString>

#include <stdexcept>

/// Any failure of the database layer. what() is UTF-8 and fit to be shown to the user.
class EDatabaseError : public std::runtime_error
{
public:
    explicit EDatabaseError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    EDatabaseError(const QString &problem, const QString &file)
        : EDatabaseError(QStringLiteral("%1\n文件：%2").arg(problem, file))
    {
    }
};
