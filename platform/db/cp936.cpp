#include "platform/db/cp936.h"

#include "platform/db/error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int outsideCodePage = 0x10000;

/// The character of \a text that starts at the byte \a start.
std::string_view characterAt(std::string_view text, size_t start)
{
    size_t end = start + 1;
    while (end < text.size() && continuesCharacter(text[end]))
        ++end;
    return text.substr(start, end - start);
}

} // namespace

Cp936Order::Cp936Order()
{
    if (!m_encoder.isValid())
        throw EDatabaseError(u"系统不支持 GBK 编码，无法排序。"_s);
}

// No code is the beginning of another, so the first character that differs decides.
int Cp936Order::compare(std::string_view left, std::string_view right)
{
    if (left == right)
        return 0;

    for (size_t at = 0; at < std::min(left.size(), right.size());) {
        const std::string_view l = characterAt(left, at);
        const std::string_view r = characterAt(right, at);
        if (l != r) {
            const int difference = rank(l) - rank(r);
            return difference != 0 ? difference : l.compare(r);
        }
        at += l.size();
    }
    return left.size() < right.size() ? -1 : 1;
}

int Cp936Order::rank(std::string_view character)
{
    if (character.size() > sizeof(quint32))
        return outsideCodePage;

    quint32 bytes = 0;
    std::ranges::copy(character, reinterpret_cast<char *>(&bytes));
    auto known = m_ranks.constFind(bytes);
    if (known == m_ranks.cend())
        known = m_ranks.insert(bytes, encode(character));
    return *known;
}

int Cp936Order::encode(std::string_view character)
{
    const QString text = QString::fromUtf8(character.data(), qsizetype(character.size()));
    const QByteArray code = m_encoder(text);
    // The encoder substitutes what it lacks, which only the way back reveals.
    if (code.isEmpty() || QString(m_decoder(code)) != text)
        return outsideCodePage;
    return uchar(code[0]) << 8 | (code.size() > 1 ? uchar(code[1]) : 0);
}
