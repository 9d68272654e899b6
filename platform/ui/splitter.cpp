#include "platform/ui/splitter.h"

#include "platform/ui/panel.h"

#include <QMouseEvent>

void TSplitter::setPanel(TPanel *panel)
{
    m_panel = panel;
    setCursor(Qt::SplitVCursor);
}

void TSplitter::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_panel || !event->buttons().testFlag(Qt::LeftButton))
        return;
    // Only a wish: the layout still gives every panel its minimum.
    const int wanted = mapToParent(event->position().toPoint()).y() - m_panel->y();
    m_panel->setBaseSize(0, std::max(1, wanted));
    m_panel->updateGeometry();
}
