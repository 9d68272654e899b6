#include "platform/ui/memo.h"

#include <QTextBlockFormat>

#include <algorithm>

namespace {

// In pixels. The line pitch is set by hand because Chinese faces differ widely in their own.
constexpr int roomyLeading = 6;
constexpr int tightLeading = 2;
constexpr int smallestType = 9;
constexpr int textMargin = 2;

struct Setting
{
    int typeSize;
    int leading;
};

void apply(QTextDocument &document, QFont font, Setting setting)
{
    font.setPixelSize(setting.typeSize);
    document.setDefaultFont(font);
    document.setDocumentMargin(textMargin);

    QTextBlockFormat lines;
    lines.setLineHeight(setting.typeSize + setting.leading, QTextBlockFormat::FixedHeight);
    lines.setLeftMargin(textMargin);
    QTextCursor everything(&document);
    everything.select(QTextCursor::Document);
    everything.mergeBlockFormat(lines);
}

} // namespace

TMemo::TMemo(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QTextEdit::textChanged, this, &TMemo::typeset);
}

void TMemo::setShrinksToFit(bool shrinks)
{
    m_shrinksToFit = shrinks;
    typeset();
}

void TMemo::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    typeset();
}

void TMemo::typeset()
{
    const int typeSize = fontInfo().pixelSize();
    QList<Setting> settings;
    for (int leading = roomyLeading; leading >= tightLeading; --leading)
        settings += {typeSize, leading};
    for (int size = typeSize - 1; m_shrinksToFit && size >= smallestType; --size)
        settings += {size, tightLeading};

    // Tried on a copy at the full width, so the outcome does not depend on the scroll bar.
    QTextDocument trial(toPlainText());
    trial.setTextWidth(contentsRect().width());
    const auto fitsWith = [&](Setting setting) {
        apply(trial, font(), setting);
        return trial.size().height() <= contentsRect().height();
    };
    // The tightest is tried first, which spares a huge text all the other trials.
    const bool fits = fitsWith(settings.last());
    const Setting chosen = fits ? *std::ranges::find_if(settings, fitsWith) : settings.last();

    const QSignalBlocker formattingIsNoNewText(this);
    apply(*document(), font(), chosen);
    setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
}
