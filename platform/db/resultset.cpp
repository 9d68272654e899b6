#include "platform/db/resultset.h"

#include <span>

Record::Record(QString text, std::vector<int> ends)
    : m_text(std::move(text))
    , m_ends(std::move(ends))
{
}

QString Record::value(int column) const
{
    return m_text.sliced(start(column), m_ends[column] - start(column));
}

void Record::setValue(int column, const QString &value)
{
    const int oldSize = m_ends[column] - start(column);
    m_text.replace(start(column), oldSize, value);
    m_text.squeeze();
    for (int &end : std::span(m_ends).subspan(column))
        end += int(value.size()) - oldSize;
}

int ResultSet::columnIndex(QStringView name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].size() == name.size() && name.compare(columns[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
