#include "platform/db/dialect.h"

#include "platform/db/cp936.h"

#include <QRegularExpression>

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct Token
{
    QString gap; ///< the blanks before it
    QString text;

    bool is(QStringView word) const { return word.compare(text, Qt::CaseInsensitive) == 0; }
};

QList<Token> tokenize(const QString &sql)
{
    static const QRegularExpression token(uR"((\s*)('[^']*'|"[^"]*"|\[[^\]]*\]|\w+|\S))"_s,
                                          QRegularExpression::UseUnicodePropertiesOption);
    QList<Token> tokens;
    for (const QRegularExpressionMatch &match : token.globalMatch(sql))
        tokens += {match.captured(1), match.captured(2)};
    return tokens;
}

/// SQLite takes "right" for the keyword of a join unless it is quoted.
void quoteRightCalls(QList<Token> &tokens)
{
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        if (tokens[i - 1].is(u"right") && tokens[i].is(u"("))
            tokens[i - 1].text = u"[right]"_s;
    }
}

void collateOrderTerms(QList<Token> &tokens)
{
    bool ordering = false;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        ordering = ordering || (tokens[i - 1].is(u"order") && tokens[i].is(u"by"));
        if (ordering && (i + 1 == tokens.size() || tokens[i + 1].is(u",")))
            tokens[i].text += u" collate cp936";
    }
}

void right(sqlite3_context *context, int, sqlite3_value **arguments)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    if (!text)
        return; // NULL gives NULL

    const int end = sqlite3_value_bytes(arguments[0]);
    int start = end;
    for (int wanted = sqlite3_value_int(arguments[1]); wanted > 0 && start > 0;) {
        if (!continuesCharacter(text[--start]))
            --wanted;
    }
    sqlite3_result_text(context, text + start, end - start, SQLITE_TRANSIENT);
}

int collate(void *order, int leftSize, const void *left, int rightSize, const void *right)
{
    return static_cast<Cp936Order *>(order)->compare(
        {static_cast<const char *>(left), size_t(leftSize)},
        {static_cast<const char *>(right), size_t(rightSize)});
}

} // namespace

void dialect::install(SQLite::Database &database)
{
    database.createFunction("right", 2, true, nullptr, right);

    auto order = std::make_unique<Cp936Order>();
    database.check(sqlite3_create_collation_v2(
        database.getHandle(), "cp936", SQLITE_UTF8, order.get(), collate,
        [](void *owned) { delete static_cast<Cp936Order *>(owned); }));
    order.release(); // the database owns it now
}

QString dialect::translate(const QString &sql)
{
    QList<Token> tokens = tokenize(sql);
    quoteRightCalls(tokens);
    collateOrderTerms(tokens);

    QString translated;
    for (const Token &token : tokens)
        translated += token.gap + token.text;
    return translated;
}

QString dialect::sourceTable(const QString &sql)
{
    const QList<Token> tokens = tokenize(sql);
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        if (tokens[i - 1].is(u"from"))
            return tokens[i].text;
    }
    return {};
}
