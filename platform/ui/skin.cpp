#include "platform/ui/skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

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
    palette.setColor(QPalette::Highlight, QColor(0x2a6aa8));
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
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setPalette(lightPalette());

    // Fusion derives a check box's outline from the window colour, and would leave it too faint.
    QPalette checkBox = lightPalette();
    checkBox.setColor(QPalette::Window, QColor(0x8fa9c2));
    QApplication::setPalette(checkBox, "QCheckBox");

    QFile styleSheet(u":/platform/skin.qss"_s);
    styleSheet.open(QIODevice::ReadOnly);
    qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll()));
}
