#include "platform/ui/skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

using namespace Qt::StringLiterals;

namespace {

constexpr QColor accent(0x2a, 0x6a, 0xa8);
constexpr QColor alarm(0xc9, 0x3c, 0x37);

QIcon badge(QChar sign, QColor colour)
{
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(picture.rect());

    QFont font;
    font.setPixelSize(88);
    font.setBold(true);
    const QRect ink = QFontMetrics(font).tightBoundingRect(sign);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect().center() - ink.center(), sign);
    painter.end();
    return picture;
}

/// Fusion, with message icons that match the skin.
class Style : public QProxyStyle
{
public:
    Style()
        : QProxyStyle(u"Fusion"_s)
    {
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return badge(u'i', accent);
        case SP_MessageBoxQuestion:
            return badge(u'?', accent);
        case SP_MessageBoxCritical:
            return badge(u'!', alarm);
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }
};

/// Each face is used where it is installed, under its Chinese or its English name. The substitutes
/// are the simplified faces: left to itself, the system may pick traditional punctuation.
void substituteFonts()
{
    QFont::insertSubstitutions(u"宋体"_s, {u"SimSun"_s, u"Noto Serif CJK SC"_s});
    QFont::insertSubstitutions(u"楷体_GB2312"_s,
                               {u"KaiTi_GB2312"_s, u"KaiTi"_s, u"AR PL UKai CN"_s});
    QFont::insertSubstitutions(u"隶书"_s, {u"LiSu"_s, u"AR PL UKai CN"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Noto Sans CJK SC"_s});
}

/// The same colours in every state, so that what is locked stays as readable as before.
QPalette lightPalette()
{
    const QColor surface(0xf2f6fa);
    QPalette palette(surface, surface);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf6f9fc));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setResolveMask(~QPalette::ResolveMask()); // leaves no role to the desktop's theme
    return palette;
}

} // namespace

TSkinData::TSkinData(const QString &name, QObject *owner)
    : QObject(owner)
{
    setObjectName(name);

    substituteFonts();
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(new Style);
    QApplication::setPalette(lightPalette());

    // Fusion derives a check box's outline from the window colour, and would leave it too faint.
    QPalette checkBox = lightPalette();
    checkBox.setColor(QPalette::Window, QColor(0x8fa9c2));
    QApplication::setPalette(checkBox, "QCheckBox");

    QFile styleSheet(u":/platform/skin.qss"_s);
    styleSheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}
