#include "client/paper.h"

namespace {

/// Without blanks and control characters at its ends. QString::trimmed() takes a different set.
QStringView trim(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

} // namespace

QString paper::graded(QStringView answer, QStringView key)
{
    return trim(answer).toString() + u' ' + (answer == trim(key) ? rightMark : wrongMark);
}

bool paper::isGraded(QStringView answer)
{
    return answer.endsWith(rightMark) || answer.endsWith(wrongMark);
}
