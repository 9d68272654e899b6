#include "platform/db/datalink.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// The values of a connection string, by lower-case key.
using Properties = QHash<QString, QString>;

std::optional<Properties> parseProperties(const QString &text)
{
    static const QRegularExpression property(uR"((?<key> [^=;]+ ) = \s*+
            (?: (?<quote> ["'] ) (?<quoted> (?: (?!\k<quote>). | \k<quote>{2} )*+ ) \k<quote> \s*
              | (?!["']) (?<bare> [^;]* ) )
            (?: ; | $ )
            | \s* ;)"_s,
                                             QRegularExpression::ExtendedPatternSyntaxOption);

    Properties properties;
    for (qsizetype at = 0; at < text.size();) {
        const auto match = property.match(text, at, QRegularExpression::NormalMatch,
                                          QRegularExpression::AnchorAtOffsetMatchOption);
        if (!match.hasMatch())
            return {};
        at = match.capturedEnd();

        const QString key = match.captured(u"key").trimmed().toLower();
        const QString quote = match.captured(u"quote");
        const QString bare = match.captured(u"bare").trimmed();
        // With a semicolon missing, the next property would end up in the path, and so in messages.
        if (key == u"data source" && bare.contains(u'='))
            return {};
        properties[key] =
            quote.isEmpty() ? bare : match.captured(u"quoted").replace(quote + quote, quote);
    }
    return properties;
}

std::optional<Properties> parseDataLink(const QByteArray &bytes)
{
    QStringDecoder decode(QStringDecoder::encodingForData(bytes).value_or(QStringDecoder::Utf8));
    const QString text = decode(bytes);

    QStringList lines;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (!line.isEmpty() && !line.startsWith(u';'))
            lines += line;
    }
    if (lines.isEmpty() || lines.takeFirst().toLower() != u"[oledb]")
        return {};
    return parseProperties(lines.join(u';'));
}

QString absolutePath(const QDir &base, QString path)
{
    // QDir would take a name such as ":memory:" for a resource, and leave it as it is.
    path.replace(u'\\', u'/');
    return QDir::cleanPath(path.startsWith(u'/') ? path : base.absolutePath() + u'/' + path);
}

} // namespace

QString linkedDatabase(const QString &connectionString)
{
    const QString name =
        parseProperties(connectionString).value_or(Properties()).value(u"file name"_s);
    const QString path = absolutePath(QDir::current(), name);

    QFile file(path);
    if (!file.exists())
        throw EDatabaseError(u"找不到数据链接文件。"_s, path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(u"无法读取数据链接文件。"_s, path);

    const auto properties = parseDataLink(file.readAll());
    if (!properties)
        throw EDatabaseError(u"数据链接文件的格式不正确。"_s, path);
    if (properties->value(u"provider"_s).toLower() != u"sqlite")
        throw EDatabaseError(u"数据链接文件中的 Provider 无法识别，只支持 SQLite。"_s, path);

    const QString source = properties->value(u"data source"_s);
    if (source.isEmpty())
        throw EDatabaseError(u"数据链接文件没有指明数据库（Data Source）。"_s, path);
    return absolutePath(QFileInfo(path).dir(), source);
}
