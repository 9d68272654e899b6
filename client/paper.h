#pragma once

#include <QString>

/// The vocabulary of the paper.
namespace paper {

/// Every query reaches the database through this data-link file.
inline const QString connectionString = QStringLiteral("FILE NAME=.\\server.udl");

/// Ends every query that shows the paper.
inline const QString order = QStringLiteral("order by eqclass,eqzy,eqtype,eqno");

/// The condition that a question has been answered.
inline const QString answered = QStringLiteral("result1 is not null");

// The question types. A row whose type is any other text, even by a blank, is of none of them.
inline constexpr QStringView singleChoice = u"单项选择";
inline constexpr QStringView multipleChoice = u"多项选择";
inline constexpr QStringView trueFalse = u"判断题";

// The last character of a graded answer.
inline constexpr QChar rightMark = u'√';
inline constexpr QChar wrongMark = u'×';

/// \a answer with its mark, such as "B √". Blanks around \a key do not count.
QString graded(QStringView answer, QStringView key);
bool isGraded(QStringView answer);

} // namespace paper
