#pragma once

#include <QHash>
#include <QStringConverter>

#include <string_view>

/// Orders UTF-8 texts as their bytes would sort in code page 936. Characters outside the code page
/// follow all others, in Unicode order. The order is total, also over malformed UTF-8.
class Cp936Order
{
public:
    Cp936Order();

    /// Negative, zero or positive, as \a left sorts before, with or after \a right.
    int compare(std::string_view left, std::string_view right);

private:
    int rank(std::string_view character);
    int encode(std::string_view character);

    QStringEncoder m_encoder{"GBK", QStringConverter::Flag::Stateless};
    QStringDecoder m_decoder{"GBK", QStringConverter::Flag::Stateless};
    QHash<quint32, int> m_ranks; ///< by the character's UTF-8 bytes
};

/// Whether \a byte continues a UTF-8 character instead of starting one.
constexpr bool continuesCharacter(char byte)
{
    return (byte & 0xc0) == 0x80;
}
