#include "platform/db/connection.h"

#include "platform/db/claim.h"
#include "platform/db/dialect.h"
#include "platform/db/error.h"

#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QStringDecoder>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int lockPatienceMs = 3000;

constexpr QStringView fileMissing = u"找不到数据库文件。";
constexpr QStringView notADatabase = u"该文件不是数据库。";
constexpr QStringView readOnly = u"数据库是只读的，无法写入。";

QStringView describe(const SQLite::Exception &error)
{
    switch (error.getErrorCode()) {
    case SQLITE_BUSY:
        return u"数据库正被其他程序锁定，请稍后再试。";
    case SQLITE_NOTADB:
        return notADatabase;
    case SQLITE_CORRUPT:
        return u"数据库已损坏。";
    case SQLITE_CANTOPEN:
        return u"无法打开数据库文件。";
    case SQLITE_READONLY:
        return readOnly;
    default:
        return QByteArrayView(error.what()).startsWith("no such table") ? u"数据库缺少所需的表。"
                                                                        : u"数据库操作失败。";
    }
}

QString quoted(QString name)
{
    return u'"' + name.replace(u'"', u"\"\""_s) + u'"';
}

/// \a number as a person writes it: 2 for 2.0, and 0.3 for 0.1 + 0.2. Ten digits are few enough to
/// hide the rounding error that a sum gathers over a hundred thousand terms.
QByteArray decimalText(double number)
{
    constexpr int digits = 10;
    const auto wholeDigits = QByteArray::number(std::trunc(std::abs(number)), 'f', 0).size();
    const int decimals = std::max(0, digits - int(wholeDigits));
    const double rounded = QByteArray::number(number, 'f', decimals).toDouble();
    return QByteArray::number(rounded == 0 ? 0 : rounded, 'f', QLocale::FloatingPointShortest);
}

/// Turns the rows of a statement into records, through buffers that serve them all.
class RecordReader
{
public:
    Record read(const SQLite::Statement &statement)
    {
        m_size = 0;
        std::vector<int> ends(statement.getColumnCount());
        for (int i = 0; i < std::ssize(ends); ++i) {
            const SQLite::Column value = statement.getColumn(i);
            if (value.isFloat()) {
                append(decimalText(value.getDouble()));
            } else {
                const char *text = value.getText();
                append({text, value.getBytes()});
            }
            ends[i] = int(m_size);
        }
        return {QString(m_buffer.constData(), m_size), std::move(ends)};
    }

private:
    void append(QByteArrayView utf8)
    {
        if (utf8.isEmpty())
            return;
        m_buffer.resize(m_size + m_decoder.requiredSpace(utf8.size()));
        QChar *buffer = m_buffer.data();
        m_size = m_decoder.appendToBuffer(buffer + m_size, utf8) - buffer;
    }

    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                       | QStringDecoder::Flag::ConvertInitialBom};
    QString m_buffer;
    qsizetype m_size = 0;
};

} // namespace

template <typename Work>
auto Connection::attempt(Work work)
{
    if (fileIsGone())
        throw EDatabaseError(u"数据库文件已被移动、删除或替换。"_s, m_path);
    try {
        return work();
    } catch (const SQLite::Exception &error) {
        throw EDatabaseError(
            u"%1\n详情：%2"_s.arg(describe(error), QString::fromUtf8(error.what())), m_path);
    }
}

Connection::Connection(const QString &path)
    : m_path(path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw EDatabaseError(fileMissing.toString(), path);
    if (file.size() == 0) // SQLite would make a database of it
        throw EDatabaseError(notADatabase.toString(), path);

    attempt([this] {
        m_database = std::make_unique<SQLite::Database>(
            m_path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX, lockPatienceMs);
        // The first statement creates files with the database's mode, which would stay read-only.
        if (sqlite3_db_readonly(m_database->getHandle(), "main"))
            throw EDatabaseError(readOnly.toString(), m_path);
        claimDatabase(m_path);
        // Every change is a commit of its own, which the log makes cheap.
        m_database->exec("pragma journal_mode = wal; pragma synchronous = normal");
        dialect::install(*m_database);
    });
}

Connection::~Connection() = default;

bool Connection::fileIsGone() const
{
    int moved = 0;
    if (m_database)
        sqlite3_file_control(m_database->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

void Connection::execute(const QString &sql)
{
    attempt([&] { m_database->exec(dialect::translate(sql).toStdString()); });
}

DataVersion Connection::version()
{
    return attempt([this] {
        return DataVersion{m_database->execAndGet("pragma data_version").getInt(),
                           m_database->getTotalChanges()};
    });
}

ResultSet Connection::select(const QString &sql)
{
    return attempt([&] {
        SQLite::Statement statement(*m_database, dialect::translate(sql).toStdString());
        ResultSet result;
        result.version = version();
        for (RecordReader reader; statement.executeStep();)
            result.rows.push_back(reader.read(statement));
        for (int i = 0; i < statement.getColumnCount(); ++i)
            result.columns += QString::fromUtf8(statement.getColumnName(i));
        result.table = dialect::sourceTable(sql);
        result.keyColumn = result.columnIndex(primaryKey(result.table));
        return result;
    });
}

void Connection::update(const ResultSet &result, int row, const Changes &changes)
{
    QStringList assignments;
    for (const auto &[column, value] : changes)
        assignments += quoted(result.columns[column]) + u" = ?"_s;
    changeRow(u"update "_s + quoted(result.table) + u" set "_s + assignments.join(u','), changes,
              result, row);
}

void Connection::remove(const ResultSet &result, int row)
{
    changeRow(u"delete from "_s + quoted(result.table), {}, result, row);
}

/// The column that alone is the primary key of \a table, or an empty text.
QString Connection::primaryKey(const QString &table)
{
    SQLite::Statement key(*m_database, "select min(name) from pragma_table_info(?)"
                                       " where pk > 0 having count(*) = 1");
    key.bind(1, table.toStdString());
    return key.executeStep() ? QString::fromStdString(key.getColumn(0).getString()) : QString();
}

/// Runs \a action, with \a values for its parameters, on the table row behind \a row.
void Connection::changeRow(const QString &action, const Changes &values, const ResultSet &result,
                           int row)
{
    if (result.keyColumn < 0)
        throw EDatabaseError(u"表 %1 没有可用的主键，无法修改。"_s.arg(result.table), m_path);
    const std::string sql =
        (action + u" where "_s + quoted(result.columns[result.keyColumn]) + u" = ?"_s)
            .toStdString();

    const int changedRows = attempt([&] {
        if (!m_lastChange || m_lastChange->getQuery() != sql)
            m_lastChange = std::make_unique<SQLite::Statement>(*m_database, sql);
        const auto reset = qScopeGuard([this] { m_lastChange->tryReset(); });

        int parameter = 0;
        for (const auto &[column, value] : values)
            m_lastChange->bind(++parameter, value.toStdString());
        m_lastChange->bind(++parameter, result.rows[row].value(result.keyColumn).toStdString());
        return m_lastChange->exec();
    });
    if (changedRows == 0)
        throw EDatabaseError(u"数据库中找不到这条记录，修改没有保存。"_s, m_path);
}
